#include "platform/prefs/KeyPages.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <set>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The layout of an SQLite file, as its file format document gives it.
constexpr size_t kFileHeader = 100;
constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr uint8_t kIndexInterior = 2;
constexpr uint8_t kIndexLeaf = 10;
// A store holds a few hundred short keys; a file far larger is not worth reading page by page.
constexpr std::uintmax_t kLargestFileRead = 64u << 20;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint64_t BigEndian(const std::string& bytes, size_t at, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// A cursor over one page that refuses to read past its end.
struct Reader {
    const std::string& page;
    size_t at;
    bool ok = true;

    uint64_t Varint() {
        uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= page.size()) {
                ok = false;
                return 0;
            }
            const auto byte = static_cast<unsigned char>(page[at++]);
            if (i == 8) return value << 8 | byte;
            value = value << 7 | (byte & 0x7f);
            if (!(byte & 0x80)) return value;
        }
        return value;
    }
    bool Has(uint64_t n) const { return ok && at <= page.size() && n <= page.size() - at; }
};

std::optional<PageNumber> NumberOf(uint64_t type, const std::string& page, size_t at) {
    static constexpr size_t kWidth[] = {0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type <= 6) {
        const size_t width = kWidth[type];
        uint64_t raw = BigEndian(page, at, width);
        // Sign-extend from the stored width.
        if (width < 8 && (raw >> (width * 8 - 1)) & 1) raw |= ~uint64_t{0} << (width * 8);
        return static_cast<int64_t>(raw);
    }
    if (type == 7) {
        const uint64_t raw = BigEndian(page, at, 8);
        double real = 0;
        std::memcpy(&real, &raw, sizeof real);
        return real;
    }
    if (type == 8 || type == 9) return static_cast<int64_t>(type - 8);
    return std::nullopt;
}

/// The key and number of one cell's record, or nothing when it is not one of ours or spills to
/// overflow pages (keys are short; a long one is not worth following a chain that may be damaged).
std::optional<std::pair<std::string, PageNumber>> CellAt(const std::string& page, size_t at, bool interior, size_t usable) {
    Reader r{page, at + (interior ? 4 : 0)};
    const uint64_t payload = r.Varint();
    const uint64_t maxLocal = (usable - 12) * 64 / 255 - 23;
    if (!r.ok || payload > maxLocal || !r.Has(payload)) return std::nullopt;
    const size_t body = r.at;
    Reader header{page, body};
    const uint64_t headerSize = header.Varint();
    const uint64_t keyType = header.Varint();
    const uint64_t numberType = header.Varint();
    // Exactly two columns: a text key and a number.
    if (!header.ok || header.at - body != headerSize || keyType < 13 || keyType % 2 == 0 || headerSize > payload) {
        return std::nullopt;
    }
    const uint64_t keyBytes = (keyType - 13) / 2;
    static constexpr uint64_t kNumberBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (numberType == 0 || numberType > 9 || headerSize + keyBytes + kNumberBytes[numberType] != payload) return std::nullopt;
    const size_t keyAt = body + headerSize;
    const auto number = NumberOf(numberType, page, keyAt + keyBytes);
    if (!number) return std::nullopt;
    return std::make_pair(page.substr(keyAt, keyBytes), *number);
}

/// SQLite's running checksum of a log, over `n` bytes at `at` (a multiple of 8), in the byte order
/// the log's magic number names.
struct LogChecksum {
    bool bigEndian;
    uint32_t s0 = 0;
    uint32_t s1 = 0;

    void Add(const std::string& bytes, size_t at, size_t n) {
        const auto word = [&](size_t i) {
            const auto w = static_cast<uint32_t>(BigEndian(bytes, i, 4));
            return bigEndian ? w : __builtin_bswap32(w);
        };
        for (size_t i = at; i + 8 <= at + n; i += 8) {
            s0 += word(i) + s1;
            s1 += word(i + 4) + s0;
        }
    }
    bool Matches(const std::string& bytes, size_t at) const {
        return BigEndian(bytes, at, 4) == s0 && BigEndian(bytes, at + 4, 4) == s1;
    }
};

/// The latest committed copy of each page the log holds, by page number: frames are taken up to
/// the last commit whose checksums and salts hold, as SQLite itself would replay them.
std::map<uint64_t, std::string> CommittedLogPages(const fs::path& log, size_t pageSize) {
    std::map<uint64_t, std::string> pages;
    std::error_code ec;
    if (fs::file_size(log, ec) > kLargestFileRead || ec) return pages;
    const std::string bytes = ReadAll(log);
    if (bytes.size() < kLogHeader || BigEndian(bytes, 8, 4) != pageSize) return pages;
    const uint64_t magic = BigEndian(bytes, 0, 4);
    if (magic != 0x377f0682 && magic != 0x377f0683) return pages;
    LogChecksum sum{magic == 0x377f0683};
    sum.Add(bytes, 0, 24);
    if (!sum.Matches(bytes, 24)) return pages;
    std::map<uint64_t, std::string> uncommitted;
    for (size_t at = kLogHeader; at + kFrameHeader + pageSize <= bytes.size(); at += kFrameHeader + pageSize) {
        sum.Add(bytes, at, 8);
        sum.Add(bytes, at + kFrameHeader, pageSize);
        // A frame of an older generation of the log, or one written only in part, ends the log.
        if (bytes.compare(at + 8, 8, bytes, 16, 8) != 0 || !sum.Matches(bytes, at + 16)) break;
        uncommitted[BigEndian(bytes, at, 4)] = bytes.substr(at + kFrameHeader, pageSize);
        if (BigEndian(bytes, at + 4, 4) != 0) {  // a commit frame
            for (auto& [number, page] : uncommitted) pages[number] = std::move(page);
            uncommitted.clear();
        }
    }
    return pages;
}

/// The page numbers on the free list, as far as its trunk pages can be followed.
std::set<uint64_t> FreePages(const std::map<uint64_t, std::string>& pages, const std::string& first) {
    std::set<uint64_t> free;
    uint64_t trunk = BigEndian(first, 32, 4);
    while (trunk != 0 && !free.count(trunk)) {
        const auto it = pages.find(trunk);
        if (it == pages.end()) break;
        free.insert(trunk);
        const std::string& page = it->second;
        const uint64_t leaves = BigEndian(page, 4, 4);
        for (uint64_t i = 0; i < leaves && 8 + 4 * (i + 1) <= page.size(); ++i) free.insert(BigEndian(page, 8 + 4 * i, 4));
        trunk = BigEndian(page, 0, 4);
    }
    return free;
}

}  // namespace

std::map<std::string, PageNumber> ReadKeyPages(const fs::path& file, int32_t applicationId) {
    std::map<std::string, PageNumber> keys;
    std::error_code ec;
    if (fs::file_size(file, ec) > kLargestFileRead || ec) return keys;
    const std::string bytes = ReadAll(file);
    if (bytes.size() < kFileHeader || BigEndian(bytes, 68, 4) != static_cast<uint32_t>(applicationId)) return keys;
    const uint64_t stored = BigEndian(bytes, 16, 2);
    const size_t pageSize = stored == 1 ? 65536 : static_cast<size_t>(stored);
    const size_t reserved = static_cast<unsigned char>(bytes[20]);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || reserved >= pageSize - 480) return keys;
    const size_t usable = pageSize - reserved;

    std::map<uint64_t, std::string> pages;
    for (size_t at = 0; at + pageSize <= bytes.size(); at += pageSize) pages[at / pageSize + 1] = bytes.substr(at, pageSize);
    for (auto& [number, page] : CommittedLogPages(file.string() + "-wal", pageSize)) pages[number] = std::move(page);
    if (!pages.count(1)) return keys;
    const std::set<uint64_t> free = FreePages(pages, pages.at(1));

    std::set<std::string> ambiguous;
    for (const auto& [number, page] : pages) {
        if (free.count(number)) continue;
        const size_t header = number == 1 ? kFileHeader : 0;
        const auto type = static_cast<uint8_t>(page[header]);
        if (type != kIndexInterior && type != kIndexLeaf) continue;
        const bool interior = type == kIndexInterior;
        const std::string content = page.substr(0, usable);
        const size_t pointers = header + (interior ? 12 : 8);
        const uint64_t cells = BigEndian(page, header + 3, 2);
        for (uint64_t i = 0; i < cells && pointers + 2 * (i + 1) <= usable; ++i) {
            const uint64_t at = BigEndian(page, pointers + 2 * i, 2);
            if (at < pointers || at >= usable) continue;
            const auto cell = CellAt(content, at, interior, usable);
            if (!cell) continue;
            const auto [it, added] = keys.emplace(cell->first, cell->second);
            if (!added && it->second != cell->second) ambiguous.insert(cell->first);
        }
    }
    for (const std::string& key : ambiguous) keys.erase(key);
    return keys;
}

}  // namespace platform
