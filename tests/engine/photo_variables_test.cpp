// The photo meta-variables on real files: JPEGs made here with EXIF written by exiv2.
#include "core/codec.h"
#include "engine/meta_variables.h"
#include "platform/media_metadata.h"
#include "support/photo_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace qv;
using qv::test::ExifTags;
using qv::test::gb;

namespace {

// Nine date variables are joined by |, so a file without a date expands to eight bars; the camera
// line has four variables and gives three bars when empty.
const char* const allTaken = "[拍摄年]|[拍摄季]|[拍摄月]|[拍摄周]|[拍摄日]|[拍摄时]|[拍摄分]|[拍摄秒]|[拍摄星期]";
const char* const allCamera = "[相机品牌]|[相机型号]|[图像宽度]|[图像高度]";

class PhotoVariables : public ::testing::Test {
protected:
    std::filesystem::path photo(const std::string& name, int w, int h, const ExifTags& tags) {
        const auto path = dir.path() / name;
        test::writePhoto(path, w, h, tags);
        return path;
    }
    // Converts the template to GB and the path from disk bytes to GB, expands it, and returns
    // UTF-8 for comparison.
    static std::string expand(const std::string& text, const std::filesystem::path& path) {
        return gbToUtf8(expandMetaVariables(gb(text), diskToGb(path.string())));
    }
    test::TempDir dir;
};

// DateTimeOriginal wins over DateTime, and numbers come without leading zeros: May gives 5 and
// quarter 2, and second 07 gives 7.
TEST_F(PhotoVariables, DateTakenCameraAndSize) {
    const auto path = photo("IMG_0001.jpg", 4000, 3000,
                            {{"Exif.Image.Make", "Canon"},
                             {"Exif.Image.Model", "Canon EOS R6"},
                             {"Exif.Image.DateTime", "2025:01:02 03:04:05"},
                             {"Exif.Photo.DateTimeOriginal", "2024:05:08 14:30:07"}});
    // 2024-05-08 is a Wednesday; day 8 is in the second week of the month.
    EXPECT_EQ(expand(allTaken, path), "2024|2|5|2|8|14|30|7|3");
    EXPECT_EQ(expand(allCamera, path), "Canon|Canon EOS R6|4000|3000");
    EXPECT_EQ(expand("[拍摄年]-[拍摄月]-[拍摄日]_[主名].[扩展名]", path), "2024-5-8_IMG_0001.jpg");
}

// DateTimeOriginal, else DateTimeDigitized, else DateTime; a blank or impossible date is skipped.
TEST_F(PhotoVariables, DateFallsBackInOrder) {
    // Week numbers here match (day − 1) / 7 + 1, so day 31 gives 5 and day 28 gives 4. Weekdays
    // run from 1 for Monday to 7 for Sunday. A zero date falls through to DateTime, while the 30
    // February and blank cases have no other tag, so every field is empty.
    const struct {
        ExifTags tags;
        const char* want;
    } cases[] = {
        {{{"Exif.Photo.DateTimeDigitized", "2023:12:31 23:59:58"}, {"Exif.Image.DateTime", "2025:01:01 00:00:00"}},
         "2023|4|12|5|31|23|59|58|7"},
        {{{"Exif.Image.DateTime", "2025:01:01 00:00:00"}}, "2025|1|1|1|1|0|0|0|3"},
        {{{"Exif.Photo.DateTimeOriginal", "0000:00:00 00:00:00"}, {"Exif.Image.DateTime", "2022:02:28 10:00:00"}},
         "2022|1|2|4|28|10|0|0|1"},
        {{{"Exif.Photo.DateTimeOriginal", "2022:02:30 10:00:00"}}, "||||||||"},
        {{{"Exif.Photo.DateTimeOriginal", "    :  :     :  :  "}}, "||||||||"},
    };
    // n is bumped before the check, so a failure message shows the case's 1-based number.
    int n = 0;
    for (const auto& c : cases) {
        const auto path = photo("p" + std::to_string(n++) + ".jpg", 64, 48, c.tags);
        EXPECT_EQ(expand(allTaken, path), c.want) << n;
    }
}

// Orientation 5 to 8 turn the picture by a quarter: a portrait photo stored sideways reports
// width < height.
TEST_F(PhotoVariables, OrientationGivesUprightSize) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "4000|3000"}, {"3", "4000|3000"}, {"5", "3000|4000"},
        {"6", "3000|4000"}, {"8", "3000|4000"}, {"9", "4000|3000"},
    };
    // Orientation 9, outside 1 to 8, keeps the stored size, like 1 and 3.
    for (const auto& [orientation, want] : cases) {
        const auto path = photo(std::string("o") + orientation + ".jpg", 4000, 3000,
                                {{"Exif.Image.Orientation", orientation}});
        EXPECT_EQ(expand("[图像宽度]|[图像高度]", path), want) << orientation;
    }
}

TEST_F(PhotoVariables, FilesWithoutTheDataGiveEmptyText) {
    const auto plain = photo("plain.jpg", 640, 480, {});
    EXPECT_EQ(expand(allTaken, plain), "||||||||");
    // Without EXIF the JPEG still says how large it is.
    EXPECT_EQ(expand(allCamera, plain), "||640|480");

    // A text file named .jpg, a folder named .jpg and a missing path all give empty fields rather
    // than an error.
    const auto text = dir.write("notes.jpg", "just text, named like a photo");
    std::filesystem::create_directory(dir.path() / "album.jpg");
    for (const auto& path : {text, dir.path() / "album.jpg", dir.path() / "missing.jpg"}) {
        EXPECT_EQ(expand(allTaken, path), "||||||||") << path;
        EXPECT_EQ(expand(allCamera, path), "|||") << path;
    }
    // The other variables are untouched by the photo step.
    EXPECT_EQ(expand("[主名]_[拍摄年]_[拍摄毫秒]", text), "notes__[拍摄毫秒]");
}

TEST_F(PhotoVariables, CameraTextsAreCleaned) {
    const auto path = photo("c.jpg", 10, 10,
                            {{"Exif.Image.Make", "  NIKON CORPORATION   "}, {"Exif.Image.Model", "相机\tX"}});
    // Surrounding spaces are trimmed, and the tab inside the model is removed rather than turned
    // into a space.
    EXPECT_EQ(expand("[相机品牌]|[相机型号]", path), "NIKON CORPORATION|相机X");
}

// Damaged EXIF blocks: no crash, no date. Each case spoils the file of a good photo.
TEST_F(PhotoVariables, DamagedExifGivesEmptyText) {
    const auto good = photo("good.jpg", 100, 80,
                            {{"Exif.Photo.DateTimeOriginal", "2024:05:08 14:30:07"}, {"Exif.Image.Make", "Canon"}});
    const std::string bytes = test::TempDir::readFile(good);
    // The EXIF block starts after the six bytes Exif and two zero bytes, and the TIFF header
    // follows them; the cases below damage the file at fixed offsets from there.
    const size_t exifHeader = bytes.find(std::string("Exif\0\0", 6));
    ASSERT_NE(exifHeader, std::string::npos);
    const size_t tiff = exifHeader + 6;

    // Offsets count from the TIFF header. Its first two bytes give the byte order, and bytes 4 to
    // 7 hold the offset of the first directory, which one case sets far past the end.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut inside the TIFF header", bytes.substr(0, tiff + 5)},
        {"cut inside the first directory", bytes.substr(0, tiff + 20)},
        {"unknown byte order", bytes.substr(0, tiff) + "XX" + bytes.substr(tiff + 2)},
        {"directory beyond the block",
         bytes.substr(0, tiff + 4) + std::string("\x7F\xFF\xFF\xF0", 4) + bytes.substr(tiff + 8)},
        {"zeroed block", bytes.substr(0, tiff) + std::string(64, '\0') + bytes.substr(tiff + 64)},
    };
    for (const auto& c : cases) {
        // &c - cases is the case's index, which gives each spoiled copy its own file name.
        const auto path = dir.write(std::string("bad_") + std::to_string(&c - cases) + ".jpg", c.bytes);
        EXPECT_EQ(expand("[拍摄年]|[拍摄星期]", path), "|") << c.name;
        // The reader on bytes agrees with the reader on the file.
        const PhotoMetadata m =
            parsePhotoMetadata(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        EXPECT_FALSE(m.taken) << c.name;
    }
}

TEST(ExifDateTime, Parse) {
    // Dashes are accepted as date separators, and a date alone gives midnight. Hour 24, month 13,
    // the zero date, empty text and slashes are all rejected.
    const std::pair<const char*, const char*> cases[] = {
        {"2024:05:08 14:30:07", "2024-5-8 14:30:7"},
        {"2024-05-08 14:30:07", "2024-5-8 14:30:7"},
        {"2024:05:08", "2024-5-8 0:0:0"},
        {"2024:05:08 24:00:00", ""},
        {"2024:13:01 00:00:00", ""},
        {"0000:00:00 00:00:00", ""},
        {"", ""},
        {"2024/05/08 14:30:07", ""},
    };
    for (const auto& [text, want] : cases) {
        const auto t = parseExifDateTime(text);
        // An empty string stands for no result, so each rejected case expects empty text.
        const std::string got = t ? std::to_string(t->year) + "-" + std::to_string(t->month) + "-" +
                                        std::to_string(t->day) + " " + std::to_string(t->hour) + ":" +
                                        std::to_string(t->minute) + ":" + std::to_string(t->second)
                                  : "";
        EXPECT_EQ(got, want) << text;
    }
}

} // namespace
