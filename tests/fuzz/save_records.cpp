// The four save records as a restart reads them back from the store: any stored text either
// gives a record or is refused with why, and a record read is written and read back the same,
// so a save point never changes progress it did not touch.
#include "engine/json/Fields.h"
#include "engine/platform/Device.h"
#include "fuzz/FuzzInput.h"
#include "shell/base/save/AllSceneData.h"
#include "shell/base/save/GameData.h"
#include "shell/base/save/PlayerData.h"
#include "shell/base/save/RenovationData.h"

namespace {

template <class Record>
void ReadBack(std::string_view text) {
    std::string problem;
    const auto record = engine::ReadJsonText<Record>(text, &problem);
    if (!record) {
        fuzz::Check(!problem.empty(), "a record was refused without a reason");
        return;
    }
    const std::string saved = engine::ToJsonText(*record);
    fuzz::Check(saved == engine::ToJson(*record).dump(
                             -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                "a record's text is not the dump of its JSON tree");
    const auto again = engine::ReadJsonText<Record>(saved, &problem);
    fuzz::Check(again.has_value(), "a record's own text does not read back: " + problem);
    fuzz::Check(*again == *record, "a record changed when written and read back");
    fuzz::Check(engine::ToJsonText(*again) == saved, "a record's text is not stable");
    if constexpr (std::is_same_v<Record, GameData>) {
        // The dog timer's saved date-time: any text reads as some date.
        (void)record->DogTime();
    }
}

}  // namespace

// The dog timer reads its text in the phone's regional format, as in the game.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static engine::Device device;
    engine::Device::Install(&device);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietConsole console;
    const std::string_view text = fuzz::Text(data, size);
    ReadBack<GameData>(text);
    ReadBack<PlayerData>(text);
    ReadBack<RenovationData>(text);
    ReadBack<AllSceneData>(text);
    return 0;
}
