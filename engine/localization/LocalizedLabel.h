#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Beside a text label made with its term as text: shows the localisation table's text for
// `term` (LocalizationTable::Localize) when it starts and again whenever the table's language
// changes, and when it is enabled again (its panel shown). Once other code writes the label, the
// label is that code's and is left alone.
class LocalizedLabel : public Component {
public:
    std::string term;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    int shownRevision_ = -1;
    std::string shown_;
};

}  // namespace engine
