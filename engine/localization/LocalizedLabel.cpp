#include "engine/localization/LocalizedLabel.h"

#include "engine/localization/LocalizationTable.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedLabel::Start() {
    Show();
}

void LocalizedLabel::Update() {
    if (shownRevision_ != LocalizationTable::Revision()) Show();
}

void LocalizedLabel::Show() {
    Text* label = GetComponent<Text>();
    if (label == nullptr) return;
    // Until it is first shown the label holds its term.
    if (label->text != (shownRevision_ < 0 ? term : shown_)) {
        SetEnabled(false);  // the game writes this label now
        return;
    }
    shown_ = LocalizationTable::Localize(term);
    label->text = shown_;
    shownRevision_ = LocalizationTable::Revision();
}

}  // namespace engine
