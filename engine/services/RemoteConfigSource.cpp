/*
 * Reads a JSON document of remote values in the background. fetch() starts one async read, poll()
 * checks it without blocking, and every failure comes back as a RemoteFetch with ok false and an
 * error text.
 */
#include "engine/services/RemoteConfigSource.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
RemoteFetch readDocument(const std::filesystem::path& document) {
    // A missing document counts as success with no values; only one that exists but cannot be
    // opened or parsed is an error.
    if (document.empty() || !std::filesystem::exists(document))
        return {true, nlohmann::json::object(), {}, "built-in defaults"};
    std::ifstream in(document, std::ios::binary);
    if (!in) return {false, nlohmann::json::object(), document.string() + ": cannot be read", document.string()};
    std::ostringstream text;
    text << in.rdbuf();
    return LocalRemoteConfigSource::parse(text.str(), document.string());
}
} // namespace

LocalRemoteConfigSource::~LocalRemoteConfigSource() {
    if (pending_.valid()) pending_.wait(); // the worker reads only its own copy of the path
}

RemoteFetch LocalRemoteConfigSource::parse(const std::string& text, const std::string& origin) {
    // The false turns exceptions off, so bad text gives a discarded value to test.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {false, nlohmann::json::object(), origin + ": not a JSON document", origin};
    if (!doc.is_object())
        return {false, nlohmann::json::object(), origin + ": expected an object of remote values", origin};
    return {true, std::move(doc), {}, origin};
}

void LocalRemoteConfigSource::fetch() {
    if (pending_.valid()) return;
    // The task gets its own copy of the path. share() makes the result readable more than once,
    // where a plain future would be empty after the first get().
    pending_ = std::async(std::launch::async, [document = document_] { return readDocument(document); }).share();
}

std::optional<RemoteFetch> LocalRemoteConfigSource::poll() {
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return pending_.get(); // a copy: both clients of the service read the same values
}

} // namespace engine
