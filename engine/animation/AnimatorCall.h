#pragma once

#include <string>

namespace engine {

// One call made on an animator, kept so tests and the front-end trace can see what game code
// asked for.
struct AnimatorCall {
    enum class Kind { Play, CrossFade, SetBool, SetTrigger, ResetTrigger, SetFloat, SetInteger };

    Kind kind = Kind::Play;
    std::string name;  // state or parameter
    int layer = 0;     // Play and CrossFade
    // Play: normalised time; CrossFade: seconds; SetBool: 0 or 1; SetFloat, SetInteger: value.
    float value = 0;

    // Reads like the call: Play("Open", 0, 0), SetBool("Loop", true), SetTrigger("Go").
    std::string Describe() const;
};

}  // namespace engine
