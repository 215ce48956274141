#include "engine/localization/LocalizedLabel.h"

#include "engine/localization/LocalizationTable.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedLabel::Start() {
    Show();
}

// A label that comes into view (its panel shown) is in the table's words from that frame on,
// not from its first update.
void LocalizedLabel::OnEnable() {
    if (!term.empty()) Show();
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
