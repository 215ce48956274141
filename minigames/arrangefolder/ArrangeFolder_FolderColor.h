/*
 * Names the folder colours, whose values ArrangeFolder_Main uses as array indices.
 */
#pragma once

enum class ArrangeFolder_FolderColor { Blue = 0, Red = 1, Green = 2, Orange = 3 };
