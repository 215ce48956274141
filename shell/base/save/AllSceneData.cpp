/*
 * Looks scenes up by a linear scan of the list; both writers call Find before appending, so they
 * never add a name twice, and only Revise changes the flag of an existing entry.
 */
#include "shell/base/save/AllSceneData.h"

int AllSceneData::Find(std::string_view name) const {
    for (std::size_t i = 0; i < sceneDatas.size(); ++i) {
        if (sceneDatas[i].sceneName == name) return static_cast<int>(i);
    }
    return -1;
}

void AllSceneData::Add(std::string_view name, bool value) {
    if (Find(name) == -1) sceneDatas.push_back(SceneData{std::string(name), value});
}

void AllSceneData::Revise(std::string_view name, bool value) {
    const int index = Find(name);
    if (index == -1)
        sceneDatas.push_back(SceneData{std::string(name), value});
    else
        sceneDatas[static_cast<std::size_t>(index)].isPlay = value;
}
