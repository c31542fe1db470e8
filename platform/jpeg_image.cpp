// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/jpeg_image.h"

#include "platform/resource_bytes.h"

#include <csetjmp>
#include <cstdio>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

extern "C" {
#include <jpeglib.h>
}

namespace orbellis {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Plain C state only between setjmp and longjmp: nothing here has a destructor to skip.
bool DecodeInto(const unsigned char* bytes, unsigned long size, QImage* image) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.output_message = IgnoreJpegMessage;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;  // the byte order of QImage::Format_RGB32 on little-endian machines
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data) {
    QImage image;
    if (data.isEmpty() || !DecodeInto(reinterpret_cast<const unsigned char*>(data.constData()),
                                      static_cast<unsigned long>(data.size()), &image)) {
        return {};
    }
    return image;
}

namespace {

struct Prefetch {
    QString resourcePath;
    std::future<QImage> image;
};

// Only the GUI thread starts and takes prefetches; the lock keeps that honest.
std::mutex prefetchLock;
std::optional<Prefetch> prefetch;

// A prefetch serves the first picture loaded after it: when that is another one (the sharp twin on
// a dense screen), the prefetched picture is let go rather than kept for the whole run.
std::optional<QImage> TakePrefetched(const QString& resourcePath) {
    std::optional<Prefetch> taken;
    {
        const std::lock_guard<std::mutex> lock(prefetchLock);
        if (!prefetch) {
            return std::nullopt;
        }
        taken = std::move(prefetch);
        prefetch.reset();
    }
    QImage image = taken->image.get();
    if (taken->resourcePath != resourcePath) {
        return std::nullopt;
    }
    return image;
}

}  // namespace

void PrefetchPicture(const QString& resourcePath) {
    std::future<QImage> image =
        std::async(std::launch::async, [resourcePath] { return DecodeJpeg(ResourceBytes(resourcePath)); });
    std::optional<Prefetch> replaced;
    const std::lock_guard<std::mutex> lock(prefetchLock);
    replaced = std::move(prefetch);
    prefetch = Prefetch{resourcePath, std::move(image)};
}

QImage LoadPicture(const QString& resourcePath) {
    if (std::optional<QImage> image = TakePrefetched(resourcePath)) {
        return *std::move(image);
    }
    if (resourcePath.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        return DecodeJpeg(ResourceBytes(resourcePath));
    }
    return QImage(resourcePath);
}

}  // namespace orbellis
