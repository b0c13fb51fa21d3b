/*
 * Holds the pixels of a texture and, for one asked for by name, paints them late. named hands out
 * a shared entry marked as pending; the first call that goes through resolved looks for a
 * generator by prefix and runs it, and the generator delivers its picture through setPixels. A
 * generator therefore has to be registered before the first look at a name it should paint.
 */
#include "engine/image/Texture.h"

#include "engine/core/Log.h"
#include "engine/image/Bitmap.h"
#include "engine/image/GpuResources.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {
std::map<std::string, Texture::Generator>& generators() {
    static std::map<std::string, Texture::Generator> g;
    return g;
}

const Texture::Generator* generatorFor(const std::string& name) {
    const Texture::Generator* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, gen] : generators())
        if (name.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > bestLength)) {
            best = &gen;
            bestLength = prefix.size();
        }
    return best;
}

// The picture of a name nobody paints: loud enough to be noticed.
constexpr int kCheckerSize = 64;
std::vector<uint8_t> checker() {
    Bitmap img(kCheckerSize, kCheckerSize);
    for (int y = 0; y < kCheckerSize; ++y)
        for (int x = 0; x < kCheckerSize; ++x)
            img.set(x, y, ((x / 8 + y / 8) % 2) ? Color::rgb8(255, 0, 255) : Color::black());
    return std::move(img.rgba);
}
} // namespace

Texture::Texture(std::string name, Dimension dimension)
    : name_(std::move(name)), dimension_(dimension), serial_(GpuResources::nextSerial()) {}

Texture::~Texture() { GpuResources::released(serial_); }

void Texture::setPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("texture '" + name_ + "': pixel buffer does not match its size");
    // Pixels set by hand cancel the pending painting, so no generator overwrites them later.
    pendingGenerator_ = false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++revision_;
}

// Painting is deferred to the first look at the pixels: a headless run may name many pictures
// and never draw one.
const Texture& Texture::resolved() const {
    if (!pendingGenerator_) return *this;
    auto& self = const_cast<Texture&>(*this);
    // Cleared before the generator runs: if it asks the target for its width or pixels, resolved
    // must return at once instead of starting the painting again.
    self.pendingGenerator_ = false;
    const Generator* gen = generatorFor(name_);
    try {
        if (gen) {
            (*gen)(name_, self);
            return *this;
        }
        Log::get("render")->warn("no picture is known by the name '{}': drawing a checker", name_);
    } catch (const std::exception& e) {
        Log::get("render")->error("cannot paint '{}': {}", name_, e.what());
    }
    // Reached with no generator or after one threw, so the checker also replaces a half-finished
    // picture.
    self.setPixels(kCheckerSize, kCheckerSize, checker());
    return *this;
}

std::shared_ptr<Texture> Texture::named(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> library;
    // The library keeps its own reference, so a named texture outlives its last user and is
    // painted only once.
    auto& slot = library[name];
    if (!slot) {
        slot = std::make_shared<Texture>(name);
        slot->pendingGenerator_ = true;
    }
    return slot;
}

void Texture::addGenerator(const std::string& prefix, Generator generator) {
    generators()[prefix] = std::move(generator);
}

} // namespace engine
