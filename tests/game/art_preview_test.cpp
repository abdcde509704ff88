// The art preview and the engine demo: both scenes pass the check, a headless run of each draws
// a real picture, and the art preview's screenshot script reaches every view it shoots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/TestSupport.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- reading the screenshots
// A small PNG reader (8-bit RGB or RGBA, as the runner writes them): the zlib stream is
// inflated here so that the test needs nothing but the standard library.

class Inflater {
public:
    // Keeps a reference to the input, which must outlive this object. start is the index of the
    // first deflate byte, past any zlib header.
    Inflater(const std::vector<uint8_t>& in, size_t start) : in_(in), pos_(start) {}

    // Decodes block after block until one has its last flag set. Output is appended to out, which
    // also serves as the history that back references copy from. After a false return, out may
    // hold part of the data.
    bool Run(std::vector<uint8_t>& out) {
        out_ = &out;
        for (;;) {
            int last = Bits(1);
            int type = Bits(2);
            // Comes before the type is used: a failed Bits returns 0, which would otherwise pass
            // for a stored block.
            if (bad_) return false;
            bool ok = type == 0 ? Stored() : type == 1 ? Fixed() : type == 2 ? Dynamic() : false;
            if (!ok || bad_) return false;
            if (last) return true;
        }
    }

private:
    // A canonical Huffman code: count[len] is the number of codes of that length, and symbol lists
    // the symbols by code length, then by value. The codes themselves follow from this and are not
    // stored.
    struct Huffman {
        uint16_t count[16] = {};
        std::vector<uint16_t> symbol;
    };

    // Takes n bits, lowest bit first, loading bytes only when needed, so fewer than 8 bits stay
    // behind. With 0xB5 loaded, Bits(3) gives 5 and leaves 22 in 5 bits. At the end of input it
    // sets bad_, which is never cleared, and returns 0; callers must check bad_ to tell that from
    // a real 0.
    int Bits(int n) {
        uint32_t v = bitBuf_;
        while (bitCount_ < n) {
            if (pos_ >= in_.size()) {
                bad_ = true;
                return 0;
            }
            v |= uint32_t(in_[pos_++]) << bitCount_;
            bitCount_ += 8;
        }
        bitBuf_ = v >> n;
        bitCount_ -= n;
        return int(v & ((1u << n) - 1));
    }

    // Turns code lengths into the canonical form. Lengths {2, 1, 3, 3} give counts 1, 1, 2 for
    // lengths 1 to 3, offsets 0, 1, 2, and the symbol order 1, 0, 2, 3, which stands for the codes
    // 0, 10, 110 and 111. Length 0 marks an unused symbol.
    static void Build(Huffman& h, const uint8_t* lengths, int n) {
        for (int i = 0; i < 16; ++i) h.count[i] = 0;
        for (int i = 0; i < n; ++i) h.count[lengths[i]]++;
        h.count[0] = 0;
        uint16_t offs[16] = {};
        for (int i = 1; i < 15; ++i) offs[i + 1] = uint16_t(offs[i] + h.count[i]);
        h.symbol.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i)
            if (lengths[i]) h.symbol[offs[lengths[i]]++] = uint16_t(i);
    }

    // Reads one bit at a time because Huffman codes arrive highest bit first, unlike the numbers
    // from Bits. first is the lowest code of the current length and index the place of its symbol.
    // With the code built from {2, 1, 3, 3}, the bits 1, 1, 0 reach length 3 with code 6, first 6
    // and index 2, giving symbol 2.
    int Decode(const Huffman& h) {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= Bits(1);
            if (bad_) return -1;
            int count = h.count[len];
            if (code - count < first) return h.symbol[size_t(index + (code - first))];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        // No code matched within 15 bits, the longest deflate allows.
        bad_ = true;
        return -1;
    }

    bool Stored() {
        // Stored data starts at a byte boundary. The bits dropped here are the rest of the byte
        // last read, since Bits never holds a whole spare byte.
        bitBuf_ = 0;
        bitCount_ = 0;
        if (pos_ + 4 > in_.size()) return false;
        unsigned len = in_[pos_] | (in_[pos_ + 1] << 8);
        unsigned nlen = in_[pos_ + 2] | (in_[pos_ + 3] << 8);
        pos_ += 4;
        // The length is followed by its complement: 5 bytes are announced as 05 00 FA FF.
        if (len != (~nlen & 0xffffu) || pos_ + len > in_.size()) return false;
        out_->insert(out_->end(), in_.begin() + long(pos_), in_.begin() + long(pos_ + len));
        pos_ += len;
        return true;
    }

    // Decodes symbols until the end mark 256. Below it a symbol is a plain byte; above it, a
    // length that a distance code follows. Symbol 265 has base 11 and one extra bit, so it means
    // 11 or 12 bytes.
    bool Codes(const Huffman& lit, const Huffman& dist) {
        static const uint16_t lbase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const uint8_t lext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const uint16_t dbase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                           193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const uint8_t dext[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int sym = Decode(lit);
            if (sym < 0) return false;
            if (sym < 256) {
                out_->push_back(uint8_t(sym));
            } else if (sym == 256) {
                return true;
            } else {
                sym -= 257;
                // The fixed code also has symbols 286 and 287, which have no entry in the length
                // tables.
                if (sym >= 29) return false;
                size_t len = lbase[sym] + size_t(Bits(lext[sym]));
                int d = Decode(dist);
                if (d < 0 || d >= 30) return false;
                size_t back = dbase[d] + size_t(Bits(dext[d]));
                // One check covers both reads of extra bits, and refuses a distance that reaches
                // back before the start of the output.
                if (bad_ || back > out_->size()) return false;
                size_t from = out_->size() - back;
                // Goes byte by byte because source and target may overlap: distance 1 with length
                // 4 repeats the last byte four times. Indexing stays valid when the vector grows.
                for (size_t i = 0; i < len; ++i) out_->push_back((*out_)[from + i]);
            }
        }
    }

    bool Fixed() {
        uint8_t lengths[320];
        int i = 0;
        for (; i < 144; ++i) lengths[i] = 8;
        for (; i < 256; ++i) lengths[i] = 9;
        for (; i < 280; ++i) lengths[i] = 7;
        for (; i < 288; ++i) lengths[i] = 8;
        Huffman lit, dist;
        Build(lit, lengths, 288);
        // Only 30 of the 32 possible 5-bit codes are defined; the other two match nothing and make
        // Decode fail.
        for (i = 0; i < 30; ++i) lengths[i] = 5;
        Build(dist, lengths, 30);
        return Codes(lit, dist);
    }

    bool Dynamic() {
        static const uint8_t order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        // The declarations are evaluated from left to right, which is the order of the three
        // counts in the stream.
        int nlen = Bits(5) + 257, ndist = Bits(5) + 1, ncode = Bits(4) + 4;
        if (bad_ || nlen > 286 || ndist > 30) return false;
        uint8_t lengths[320] = {};
        // The lengths come in this fixed order, and those not sent stay 0 from the initializer.
        for (int i = 0; i < ncode; ++i) lengths[order[i]] = uint8_t(Bits(3));
        Huffman lencode;
        Build(lencode, lengths, 19);
        int index = 0;
        // Literal and distance lengths form one sequence, and a repeat may run across the border
        // between them, so they are split only after the loop.
        while (index < nlen + ndist) {
            int sym = Decode(lencode);
            if (sym < 0) return false;
            if (sym < 16) {
                lengths[index++] = uint8_t(sym);
                continue;
            }
            uint8_t len = 0;
            int repeat;
            // Symbol 16 repeats the previous length 3 to 6 times, so it can't come first. 17
            // writes 3 to 10 zeros and 18 writes 11 to 138.
            if (sym == 16) {
                if (index == 0) return false;
                len = lengths[index - 1];
                repeat = 3 + Bits(2);
            } else if (sym == 17) {
                repeat = 3 + Bits(3);
            } else {
                repeat = 11 + Bits(7);
            }
            // Also keeps the writes inside lengths: at most 286 + 30 = 316 of its 320 entries are
            // used.
            if (index + repeat > nlen + ndist) return false;
            while (repeat--) lengths[index++] = len;
        }
        Huffman lit, dist;
        Build(lit, lengths, nlen);
        Build(dist, lengths + nlen, ndist);
        return Codes(lit, dist);
    }

    const std::vector<uint8_t>& in_;
    size_t pos_;
    uint32_t bitBuf_ = 0;
    int bitCount_ = 0;
    bool bad_ = false;
    std::vector<uint8_t>* out_ = nullptr;
};

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB, rows from the top
};

// PNG numbers are big-endian: 00 00 03 C0 is 960. The caller makes sure that four bytes are there.
uint32_t Be32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// Gathers the header and the compressed data, inflates it, then undoes the row filters from top to
// bottom. On failure it returns false with the reason in why, and img may be partly filled.
bool ReadPng(const std::string& path, Image& img, std::string& why) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return why = "not a PNG", false;
    std::vector<uint8_t> z;
    int channels = 0;
    for (size_t at = 8; at + 8 <= d.size();) {
        uint32_t n = Be32(d, at);
        std::string type(d.begin() + long(at + 4), d.begin() + long(at + 8));
        // A chunk is 4 bytes of length, 4 of type, n of data and 4 of checksum, hence 12 + n here
        // and in the step at the loop's end.
        if (at + 12 + n > d.size()) return why = "cut off", false;
        if (type == "IHDR") {
            img.w = int(Be32(d, at + 8));
            img.h = int(Be32(d, at + 12));
            int depth = d[at + 16], colour = d[at + 17], interlace = d[at + 20];
            if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0)
                return why = "not 8-bit RGB(A) without interlace", false;
            channels = colour == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so they are joined before
            // inflating.
            z.insert(z.end(), d.begin() + long(at + 8), d.begin() + long(at + 8 + n));
        }
        at += 12 + n;
    }
    if (!channels || z.size() < 2) return why = "no header or no data", false;
    std::vector<uint8_t> raw;
    // Skips the two-byte zlib header. The inflater stops after the last block, so the checksum
    // behind it is not read.
    if (!Inflater(z, 2).Run(raw)) return why = "bad compressed data", false;
    const size_t stride = size_t(img.w) * size_t(channels);
    // Each row has one filter byte before its pixels: 960x540 in RGB needs 2881 * 540 = 1555740
    // bytes.
    if (raw.size() < (stride + 1) * size_t(img.h)) return why = "too little data", false;
    std::vector<uint8_t> prev(stride, 0), line(stride);
    img.px.resize(size_t(img.w) * size_t(img.h));
    for (int y = 0; y < img.h; ++y) {
        const uint8_t* src = &raw[size_t(y) * (stride + 1)];
        int filter = src[0];
        for (size_t i = 0; i < stride; ++i) {
            // a is the same channel of the pixel to the left, b the one above, c the one above
            // left. Outside the picture they count as 0, which is why prev starts out zeroed.
            int a = i >= size_t(channels) ? line[i - size_t(channels)] : 0;
            int b = prev[i];
            int c = i >= size_t(channels) ? prev[i - size_t(channels)] : 0;
            int p = 0;
            switch (filter) {
                case 0: break;
                case 1: p = a; break;
                case 2: p = b; break;
                case 3: p = (a + b) / 2; break;
                case 4: {
                    // The Paeth filter: distances from a + b - c to a, b and c, with the sums
                    // already reduced. For a 10, b 20, c 12 they are 8, 2 and 6, so b is taken.
                    // Ties go to a, then b.
                    int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                    p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default: return why = "bad row filter", false;
            }
            // The sum wraps at 256, as the format wants: 200 + 100 gives 44.
            line[i] = uint8_t(src[1 + i] + p);
        }
        for (int x = 0; x < img.w; ++x) {
            const uint8_t* q = &line[size_t(x) * size_t(channels)];
            // Drops the alpha channel, so pictures are compared by colour alone.
            img.px[size_t(y) * size_t(img.w) + size_t(x)] = uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2];
        }
        // The finished row becomes the one above for the next pass; the old buffer is overwritten
        // from the left before it is read.
        std::swap(prev, line);
    }
    return true;
}

size_t DistinctColours(const Image& img) {
    return std::unordered_set<uint32_t>(img.px.begin(), img.px.end()).size();
}

// Share of pixels that differ between two pictures of the same size.
double Differing(const Image& a, const Image& b) {
    // b is indexed by a's pixel count, so the sizes must match; the shots test asserts them before
    // it compares.
    size_t n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
    return a.px.empty() ? 0 : double(n) / double(a.px.size());
}

// ---------------------------------------------------------------- running the game

using enginetest::Exe;

std::string TempDir(const std::string& name) { return enginetest::FreshTempDir("porcelain-art", name); }

Exe RunExe(const std::string& cwd, const std::string& args) {
    // Error output is merged into out so that a failed assertion can show it. cwd stands in single
    // quotes and must not contain one, while args reaches the shell as it is.
    return enginetest::RunCommand("cd '" + cwd + "' && '" PORCELAIN_EXE "' " + args + " 2>&1");
}

// A drawn view of these scenes has hundreds of colours (gradients, anti-aliased outlines,
// texts); an empty or one-backdrop frame has a handful.
constexpr size_t kManyColours = 400;

// The check reads the game's own asset folders, whatever an earlier test of this process set.
class SceneShown : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        saved_ = engine::AssetDirs();
        engine::SetAssetDirs({std::string(PORCELAIN_SOURCE_DIR) + "/assets", std::string(PORCELAIN_BINARY_DIR) + "/assets"});
    }
    // Runs after a failed assertion too, so the folder list doesn't leak into later tests.
    void TearDown() override { engine::SetAssetDirs(saved_); }
    std::vector<std::string> saved_;
};

TEST_P(SceneShown, PassesTheCheckWithoutWarnings) {
    std::vector<engine::SceneError> errors;
    bool ok = engine::CheckScene(GetParam(), errors);
    std::string all;
    for (auto& e : errors) all += e.ToString() + "\n";
    EXPECT_TRUE(ok) << all;
    // Checked apart from ok, so an entry in the list fails the test even when CheckScene returns
    // true.
    EXPECT_TRUE(errors.empty()) << all;
}

TEST_P(SceneShown, HeadlessScreenshotIsAFullPicture) {
    std::string dir = TempDir(GetParam());
    Exe r = RunExe(dir, std::string("--headless --scene ") + GetParam() + " --seconds 1 --size 960x540 --data-dir " +
                            dir + "/data --screenshot " + dir + "/shot.png");
    // A failed ASSERT leaves the test before remove_all, so the folder stays for a look at it; a
    // failed EXPECT does not.
    ASSERT_EQ(r.code, 0) << r.out;
    Image img;
    std::string why;
    ASSERT_TRUE(ReadPng(dir + "/shot.png", img, why)) << why;
    EXPECT_EQ(img.w, 960);
    EXPECT_EQ(img.h, 540);
    EXPECT_GE(DistinctColours(img), kManyColours);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(ArtAndDemo, SceneShown, ::testing::Values("ArtPreview", "Demo"));

// The script behind docs/screenshots: its waits and checks only pass when the camera pans to
// 1869 and 3738 and the cubicle 1 zoom puts camera and background where the view has them.
TEST(ArtPreviewShots, ScriptReachesEveryViewAndShootsIt) {
    std::string dir = TempDir("shots");
    // The game runs with dir as its working folder, so the script's pictures are looked for here
    // and not in the source tree.
    fs::create_directories(dir + "/docs/screenshots");
    Exe r = RunExe(dir, "--headless --size 960x540 --data-dir " + dir + "/data --script '" PORCELAIN_SOURCE_DIR
                        "/assets/scenes/ArtPreview/shots.script'");
    ASSERT_EQ(r.code, 0) << r.out;
    // The order matters: the comparisons below pick the shots by index, from 0 for the left view
    // to 4 for the closeup.
    const char* names[] = {"art-panorama-left", "art-inventory", "art-panorama-middle", "art-panorama-right",
                           "art-cubicle1-closeup"};
    std::vector<Image> shots;
    for (const char* n : names) {
        Image img;
        std::string why;
        ASSERT_TRUE(ReadPng(dir + "/docs/screenshots/" + n + ".png", img, why)) << n << ": " << why;
        ASSERT_EQ(img.w, 960) << n;
        ASSERT_EQ(img.h, 540) << n;
        EXPECT_GE(DistinctColours(img), kManyColours) << n;
        shots.push_back(std::move(img));
    }
    // every pan and the zoom change most of the screen; the inventory covers only its column
    EXPECT_GT(Differing(shots[0], shots[2]), 0.5);
    EXPECT_GT(Differing(shots[2], shots[3]), 0.5);
    EXPECT_GT(Differing(shots[3], shots[4]), 0.5);
    // Both pictures are compared as the same left view, without and with the inventory. Of 518400
    // pixels, more than 10368 and fewer than 103680 must differ.
    double inventory = Differing(shots[0], shots[1]);
    EXPECT_GT(inventory, 0.02);
    EXPECT_LT(inventory, 0.2);
    fs::remove_all(dir);
}

}  // namespace
