#pragma once
#include <memory>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioClip.h"

namespace eng {

// A clip field of a component reads the clip's name: "Headshot": "headshot".
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static void Read(const Json& v, std::shared_ptr<AudioClip>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a clip name");
        out = AudioClip::Get(v.get<std::string>());
        if (!out) ctx.Fail("no sound clip named \"" + v.get<std::string>() + "\"");
    }
};

}  // namespace eng
