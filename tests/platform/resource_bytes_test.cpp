// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource_bytes.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QResource>
#include <cstdint>
#include <fstream>
#include <sys/types.h>

namespace orbellis {
namespace {

// The compiled-in files come back whole and are read in place, not copied out at start-up.
TEST(ResourceBytes, GivesTheWholeFileInPlaceAndNothingForAMissingOne) {
    for (const char* path :
         {":/fonts/DejaVuSans.ttf", ":/fonts/ComicNeue-Bold.otf", ":/pictures/boite.jpg"}) {
        SCOPED_TRACE(path);
        const QString resourcePath = QString::fromLatin1(path);
        QFile file(resourcePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray copy = file.readAll();
        const QByteArray bytes = ResourceBytes(resourcePath);
        EXPECT_EQ(bytes, copy);
        EXPECT_FALSE(bytes.isDetached());
    }
    EXPECT_TRUE(ResourceBytes(QStringLiteral(":/fonts/none.ttf")).isEmpty());
}

struct Pages {
    int whole = 0;
    int resident = 0;
};

// The pages wholly inside `bytes`, and how many of them are in this process's resident memory.
Pages PagesOf(const QByteArray& bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.constData());
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    EXPECT_GE(pagemap, 0);
    Pages pages;
    for (std::uintptr_t at = (start + page - 1) / page * page; at + page <= start + bytes.size(); at += page) {
        std::uint64_t entry = 0;
        EXPECT_EQ(pread(pagemap, &entry, sizeof entry, static_cast<off_t>(at / page * sizeof entry)),
                  static_cast<ssize_t>(sizeof entry));
        pages.resident += static_cast<int>(entry >> 63);
        ++pages.whole;
    }
    close(pagemap);
    return pages;
}

TEST(ResourceBytes, ReleasedPagesLeaveTheProgramAndComeBackUnchanged) {
    const QString resourcePath = QStringLiteral(":/pictures/boite@2x.jpg");
    QFile file(resourcePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray copy = file.readAll();
    const QByteArray bytes = ResourceBytes(resourcePath);
    ASSERT_EQ(bytes, copy);  // every page read
    const Pages read = PagesOf(bytes);
    ASSERT_GT(read.whole, 50);
    EXPECT_EQ(read.resident, read.whole);

    ReleaseResourcePages(resourcePath);
    EXPECT_EQ(PagesOf(bytes).resident, 0);
    EXPECT_EQ(bytes, copy);
}

// Resources registered from memory the program owns (here the heap) are never let go: their pages hold
// the only copy. The file is stored uncompressed, so that its bytes are read in place.
TEST(ResourceBytes, ResourcesInWritableMemoryAreNeverLetGo) {
    std::ifstream file(ORBELLIS_HEAP_RESOURCES, std::ios::binary);
    ASSERT_TRUE(file.good());
    QByteArray rcc(static_cast<qsizetype>(1 << 20), '\0');
    file.read(rcc.data(), rcc.size());
    rcc.truncate(static_cast<qsizetype>(file.gcount()));
    ASSERT_TRUE(QResource::registerResource(reinterpret_cast<const uchar*>(rcc.constData()),
                                            QStringLiteral("/heap")));
    const QString resourcePath = QStringLiteral(":/heap/pictures/boite.jpg");
    ASSERT_EQ(QResource(resourcePath).compressionAlgorithm(), QResource::NoCompression);
    const QByteArray before = ResourceBytes(resourcePath);
    const QByteArray copy(before.constData(), before.size());
    ASSERT_GT(copy.size(), 50000);

    ReleaseResourcePages(resourcePath);
    EXPECT_EQ(ResourceBytes(resourcePath), copy);
    QResource::unregisterResource(reinterpret_cast<const uchar*>(rcc.constData()), QStringLiteral("/heap"));
}

}  // namespace
}  // namespace orbellis
