/*
 * Reads JSON through nodes that know where they came from, so that a failed check can name the
 * exact place. JsonAsset parses the text and owns the document and a trail of steps; each node
 * holds a value, a pointer to that trail and the index of its own step. Going down to a member or
 * element appends a step that points to its parent, and the path text is only put together when an
 * error needs it. Nodes must therefore not outlive the asset they came from.
 */
#include "engine/json/JsonAsset.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "engine/core/Debug.h"

namespace engine {

std::string AssetNode::path() const {
    // The steps from this node up to the root, then spelt from the root down.
    std::vector<const Trail::Step*> up;
    // Step 0 is the root, which ends the walk and adds nothing to the text.
    for (std::uint32_t at = step_; at != 0; at = trail_->steps[at].parent) {
        up.push_back(&trail_->steps[at]);
    }
    std::string text;
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        const Trail::Step& step = **it;
        // Keys are joined by dots and indexes follow directly: the steps "chapters", 2 and
        // "reward" give "chapters[2].reward".
        if (step.element) {
            text += "[" + std::to_string(step.index) + "]";
            continue;
        }
        if (!text.empty()) text += '.';
        text += step.key;
    }
    return text;
}

void AssetNode::Fail(std::string_view problem) const {
    const std::string at = path();
    // The root's path is empty, so it is spelt "root" to keep the message readable.
    throw AssetFormatError((at.empty() ? std::string("root") : at) + ": " + std::string(problem));
}

std::string AssetNode::ChildPath(std::string_view key) const {
    const std::string at = path();
    return at.empty() ? std::string(key) : at + "." + std::string(key);
}

// Refuses keys outside the list but does not require any of those in it; a missing key shows up
// only when it is read.
void AssetNode::ExpectObject(std::initializer_list<std::string_view> allowedKeys) const {
    if (!value_.IsObject()) Fail("expected an object");
    for (std::size_t i = 0; i < value_.size(); ++i) {
        const std::string_view key = value_.KeyAt(i);
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end()) {
            Fail("unknown key '" + std::string(key) + "'");
        }
    }
}

AssetNode AssetNode::Member(std::size_t index) const {
    // The trail only grows here: visiting the same member twice adds two steps. Steps refer to
    // parents by index, which stays right when the vector reallocates.
    trail_->steps.push_back({value_.KeyAt(index), step_, 0, false});
    return AssetNode(value_[index], trail_, static_cast<std::uint32_t>(trail_->steps.size() - 1));
}

AssetNode AssetNode::Element(std::size_t index) const {
    trail_->steps.push_back({{}, step_, static_cast<std::uint32_t>(index), true});
    return AssetNode(value_[index], trail_, static_cast<std::uint32_t>(trail_->steps.size() - 1));
}

bool AssetNode::Has(std::string_view key) const {
    return value_.Find(key).Exists();
}

AssetNode AssetNode::operator[](std::string_view key) const {
    // The first member of that name, as Find gives it, by index: its step keeps the
    // document's own key.
    if (value_.IsObject()) {
        for (std::size_t i = 0; i < value_.size(); ++i) {
            if (value_.KeyAt(i) == key) return Member(i);
        }
    }
    // A node that is not an object ends up here as well and reports the key as missing.
    throw AssetFormatError(ChildPath(key) + ": missing");
}

std::string AssetNode::String() const {
    if (!value_.IsString()) Fail("expected a string");
    return std::string(value_.Text());
}

double AssetNode::Number() const {
    if (!value_.IsNumber()) Fail("expected a number");
    return value_.AsNumber();
}

int AssetNode::Int() const {
    if (!value_.IsInteger()) Fail("expected a whole number");
    const std::int64_t value = value_.AsInteger();
    // Checked before narrowing: 2147483648 fits the 64-bit value but not a 32-bit int, and the
    // cast would change it.
    if (value < INT_MIN || value > INT_MAX) Fail("is out of range");
    return static_cast<int>(value);
}

bool AssetNode::Bool() const {
    if (!value_.IsBool()) Fail("expected true or false");
    return value_.AsBool();
}

bool AssetNode::IsNull() const {
    return value_.IsNull();
}
bool AssetNode::IsString() const {
    return value_.IsString();
}
bool AssetNode::IsInteger() const {
    return value_.IsInteger();
}
bool AssetNode::IsNumber() const {
    return value_.IsNumber();
}
bool AssetNode::IsObject() const {
    return value_.IsObject();
}

std::vector<AssetNode> AssetNode::Items() const {
    if (!value_.IsArray()) Fail("expected a list");
    std::vector<AssetNode> items;
    items.reserve(value_.size());
    for (std::size_t i = 0; i < value_.size(); ++i) items.push_back(Element(i));
    return items;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::Members() const {
    if (!value_.IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, AssetNode>> members;
    members.reserve(value_.size());
    for (std::size_t i = 0; i < value_.size(); ++i) {
        // Taken by index rather than by name, so if a key is repeated, each entry keeps its own
        // value.
        members.emplace_back(std::string(value_.KeyAt(i)), Member(i));
    }
    return members;
}

// The fallback covers only an absent key. A member that is present with the wrong type still
// throws, with its path; the other Or methods and ItemsOf work the same way.
std::string AssetNode::StringOr(std::string_view key, std::string fallback) const {
    return Has(key) ? (*this)[key].String() : fallback;
}

double AssetNode::NumberOr(std::string_view key, double fallback) const {
    return Has(key) ? (*this)[key].Number() : fallback;
}

bool AssetNode::BoolOr(std::string_view key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool() : fallback;
}

std::vector<AssetNode> AssetNode::ItemsOf(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<AssetNode>{};
}

// The trail lives on the heap, so its address, which nodes hold, stays the same when the asset is
// moved.
JsonAsset::JsonAsset(std::string_view text) : trail_(std::make_unique<AssetNode::Trail>()) {
    std::string error;
    document_ = JsonDocument::Parse(text, error);
    if (!document_) throw AssetFormatError("not valid JSON at " + error);
    trail_->steps.reserve(64);
    // Must be the first step, because path() and Root() take index 0 to be the root.
    trail_->steps.push_back({{}, 0, 0, false});  // the root
}

JsonAsset::~JsonAsset() = default;
JsonAsset::JsonAsset(JsonAsset&&) noexcept = default;
JsonAsset& JsonAsset::operator=(JsonAsset&&) noexcept = default;

AssetNode JsonAsset::Root() const {
    return AssetNode(document_->Root(), trail_.get(), 0);
}

std::optional<std::string> JsonAsset::ReadText(const std::filesystem::path& path) {
    // Straight into the string: a start reads some thirty assets, and a stream would cost more
    // than the reading.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Opening a directory for reading can succeed, so it is turned away here.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte past the size, so the end shows without growing.
    std::string text(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096, '\0');
    std::size_t size = 0;
    for (;;) {
        // The buffer must have room before each read: a read of zero bytes returns 0, which would
        // pass for the end of the file. For a file of 100 bytes the buffer has 101, so after 100
        // are read the next call still has one byte to ask for and returns 0 at the end.
        if (size == text.size()) text.resize(text.size() * 2);
        const ssize_t count = ::read(fd, text.data() + size, text.size() - size);
        // A signal interrupted the read before any data came; it is simply tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    ::close(fd);
    // Cuts off the unused zero bytes, which would otherwise count as text.
    text.resize(size);
    return text;
}

void JsonAsset::LogFailure(std::string_view what, std::string_view origin,
                           std::string_view problem) {
    Debug::LogError(std::string(what) + " " + std::string(origin) + ": " + std::string(problem));
}

}  // namespace engine
