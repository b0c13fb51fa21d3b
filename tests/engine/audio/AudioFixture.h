#pragma once
#include "../core/EngineFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

// Engine tests with sound: every case starts on a fresh silent backend.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Audio::shutdown();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Audio::shutdown();
    }
    // A quiet mono tone of exactly `seconds` at 22050 Hz.
    static std::shared_ptr<const engine::AudioClip> clipOf(float seconds, const std::string& name = "tone") {
        std::vector<float> samples(static_cast<size_t>(seconds * 22050.0f + 0.5f));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * ((i / 25) % 2 ? 1.0f : -1.0f);
        return std::make_shared<engine::AudioClip>(name, std::move(samples), 1, 22050);
    }
};
