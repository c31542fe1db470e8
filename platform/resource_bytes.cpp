// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource_bytes.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QResource>
#include <algorithm>
#include <cstdint>

namespace orbellis {

QByteArray ResourceBytes(const QString& resourcePath) {
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.data() == nullptr) {
        return {};
    }
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        // Compiled-in data lives as long as the program.
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    }
    return resource.uncompressedData();
}

namespace {

struct Span {
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};

// The read-only segment of a loaded file that holds `address`, or nothing: a writable page must never be
// let go, its contents would be lost.
Span ReadOnlySegmentHolding(std::uintptr_t address) {
    struct Search {
        std::uintptr_t address;
        Span found;
    } search{address, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* wanted = static_cast<Search*>(data);
            for (int k = 0; k < info->dlpi_phnum; ++k) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[k];
                const std::uintptr_t first = info->dlpi_addr + segment.p_vaddr;
                const std::uintptr_t end = first + segment.p_memsz;
                if (segment.p_type == PT_LOAD && wanted->address >= first && wanted->address < end) {
                    if ((segment.p_flags & PF_W) == 0) {
                        wanted->found = {first, end};
                    }
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.found;
}

}  // namespace

void ReleaseResourcePages(const QString& resourcePath) {
    const QResource resource(resourcePath);
    // Only bytes read in place live in the program's read-only file mapping, where letting a page go
    // loses nothing; an uncompressed copy lives on the heap.
    if (!resource.isValid() || resource.data() == nullptr || resource.size() <= 0 ||
        resource.compressionAlgorithm() != QResource::NoCompression) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(resource.data());
    const Span segment = ReadOnlySegmentHolding(start);
    if (segment.end == 0) {
        return;
    }
    // Whole pages of the segment only, never a page that is partly another segment's.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    constexpr std::uintptr_t kBlock = 64 * 1024;
    std::uintptr_t first = start & ~(kBlock - 1);
    std::uintptr_t end = (start + static_cast<std::uintptr_t>(resource.size()) + kBlock - 1) & ~(kBlock - 1);
    first = std::max(first, (segment.first + page - 1) & ~(page - 1));
    end = std::min(end, segment.end & ~(page - 1));
    if (first < end) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

}  // namespace orbellis
