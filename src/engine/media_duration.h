#pragma once
// Playing time of audio files, for the [时长] and [时长(转)] meta-variables. MP3 (MPEG audio
// layers I to III) is measured from its frame headers: the frame count of a Xing/Info or VBRI
// header when there is one, else the audio bytes at the first frame's bit rate. Other audio
// formats are read by the platform's audio reader.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Seconds of the file at `path` (engine text); none when it is no audio file or unreadable.
std::optional<double> mediaDurationSeconds(const std::string& path);

// The same from bytes: `head` is the start of the file (at least the ID3v2 tag and the first two
// frames), `fileSize` the whole size and `hasId3v1` whether the last 128 bytes are an ID3v1 tag.
std::optional<double> mpegDurationSeconds(std::string_view head, int64_t fileSize, bool hasId3v1);

// Whole seconds as "3分25秒", "1小时2分3秒" or "25秒".
std::string durationText(int64_t seconds);

} // namespace qv
