/*
 * Turns JSON text into a TimelineAsset, or into a logged error and a null timeline. LoadFile reads
 * the text and passes it to Parse, which checks each value through AssetNode; a failed check
 * throws AssetFormatError, and Parse catches it and hands it to Failure.
 */
#include "engine/animation/TimelineAssetLoader.h"

#include <utility>

#include "engine/json/JsonAsset.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

SignalArgument ReadArgument(const AssetNode& node) {
    if (node.IsNull()) return {};
    // The integer test comes before the wider number test, so 3 becomes an Int and 3.5 a Float. A
    // null counts as no argument.
    if (node.IsInteger()) return SignalArgument::Int(node.Int());
    if (node.IsNumber()) return SignalArgument::Float(static_cast<float>(node.Number()));
    if (node.IsString()) return SignalArgument::String(node.String());
    node.Fail("expected a number or a string");
}

TimelineLoadResult Failure(std::string_view source, std::string error) {
    Debug::LogError("Timeline " + std::string(source) + ": " + error);
    return TimelineLoadResult{nullptr, std::move(error)};
}

}  // namespace

TimelineLoadResult TimelineAssetLoader::Parse(std::string_view json, std::string_view source) {
    try {
        // Must outlive the nodes below, which hold plain pointers to parsed values.
        const JsonAsset asset(json);
        const AssetNode root = asset.Root();
        root.ExpectObject({"name", "duration", "signals"});
        const AssetNode durationNode = root["duration"];
        const double duration = durationNode.Number();
        // Checked here although the TimelineAsset constructor also handles it: the constructor
        // would log and go on with 0, while this rejects the asset and names the place.
        if (duration < 0) durationNode.Fail("must not be negative");
        auto timeline = std::make_shared<TimelineAsset>(root.StringOr("name", ""), duration);
        for (const AssetNode& item : root.ItemsOf("signals")) {
            item.ExpectObject({"time", "signal", "argument"});
            const AssetNode timeNode = item["time"];
            const double time = timeNode.Number();
            // Both ends are allowed, so a signal at 4.5 fits a duration of 4.5. AddSignal applies
            // the same range, which is why its result is not looked at below.
            if (time < 0 || time > duration) timeNode.Fail("lies outside the timeline's duration");
            const std::string signal = item["signal"].String();
            if (signal.empty()) item["signal"].Fail("must not be empty");
            SignalArgument argument;
            if (item.Has("argument")) argument = ReadArgument(item["argument"]);
            timeline->AddSignal(time, signal, std::move(argument));
        }
        return TimelineLoadResult{std::move(timeline), {}};
    } catch (const AssetFormatError& error) {
        return Failure(source, error.what());
    }
}

TimelineLoadResult TimelineAssetLoader::LoadFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = JsonAsset::ReadText(path);
    if (!text) return Failure(path.string(), "cannot read the file");
    return Parse(*text, path.string());
}

}  // namespace engine
