#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// A shipped file that cannot be read; the message names the path and the reason.
class AssetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one way the game reads a file it ships with. It goes through SDL's file access, which also
// reaches the assets packed inside a phone's application package, where plain streams do not.
class AssetFile {
public:
    // `relative` under the asset folder (Application::assetPath, else the source tree's assets);
    // an absolute path is kept as it is.
    static std::filesystem::path path(const std::filesystem::path& relative);
    // The whole file as bytes. Throws AssetFileError "<path>: cannot be read: <reason>".
    static std::string read(const std::filesystem::path& file);
};

} // namespace engine
