#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace engine {

// The outcome of one fetch: the remote values by key, or why there are none.
struct RemoteFetch {
    bool ok = false;
    nlohmann::json values = nlohmann::json::object(); // key -> value, as the document carries them
    std::string error; // when not ok: names the document and the problem
    std::string origin; // the document read, or "built-in defaults"
};

// Where remote values come from. `fetch` starts the work (once: later calls change nothing);
// `poll`, called on the main thread, gives the result once it is there, to every client that asks.
class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    virtual void fetch() = 0;
    virtual std::optional<RemoteFetch> poll() = 0;
};

// Stands in for the remote service with a local JSON document, read and parsed on a worker thread.
// No document (an empty path, or a file that is not there): no remote values, the defaults hold.
class LocalRemoteConfigSource : public RemoteConfigSource {
public:
    explicit LocalRemoteConfigSource(std::filesystem::path document = {}) : document_(std::move(document)) {}
    ~LocalRemoteConfigSource() override;
    void fetch() override;
    std::optional<RemoteFetch> poll() override;

    // The parse itself, for callers that already hold the text.
    static RemoteFetch parse(const std::string& text, const std::string& origin);

private:
    std::filesystem::path document_;
    std::shared_future<RemoteFetch> pending_;
};

} // namespace engine
