// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/jpeg_image.h"

#include "platform/resource_bytes.h"

#include <csetjmp>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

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

// Decodes into a new image of the picture's size when `image` is null, else into `image`'s pixels at `place`,
// which must be the picture's own size in an RGB32 image. Plain C state only between setjmp and longjmp:
// nothing here has a destructor to skip.
bool DecodeInto(const unsigned char* bytes, unsigned long size, QImage* image, QRect place) {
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
    const QSize decoded(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (image->isNull()) {
        *image = QImage(decoded, QImage::Format_RGB32);
        place = image->rect();
    } else if (place.size() != decoded || !image->rect().contains(place) ||
               image->format() != QImage::Format_RGB32) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(place.y() + static_cast<int>(info.output_scanline)) + place.x() * 4;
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
                                      static_cast<unsigned long>(data.size()), &image, QRect())) {
        return {};
    }
    return image;
}

bool DecodeJpegInto(const QByteArray& data, QImage& target, const QRect& place) {
    return !data.isEmpty() && !target.isNull() &&
           DecodeInto(reinterpret_cast<const unsigned char*>(data.constData()),
                      static_cast<unsigned long>(data.size()), &target, place);
}

namespace {

struct Prefetch {
    std::vector<QString> resourcePaths;
    // One for each resource, ready as soon as that one is decoded. Taken by moving: a picture still shared
    // with its future would be copied whole the first time it is changed.
    std::vector<std::future<QImage>> images;
    // The decoding thread's end.
    std::future<void> decoding;
};

// Only the GUI thread starts and takes prefetches; the lock keeps that honest.
std::mutex prefetchLock;
std::optional<Prefetch> prefetch;
// A prefetch taken while its thread may still decode pictures nobody asked for: let go at the next load,
// by when that thread has long ended, so that nobody waits for it.
std::optional<Prefetch> finishing;

std::optional<QImage> TakePrefetched(const QString& resourcePath) {
    std::optional<Prefetch> taken;
    std::optional<Prefetch> finished;
    {
        const std::lock_guard<std::mutex> lock(prefetchLock);
        finished = std::move(finishing);
        finishing.reset();
        if (!prefetch) {
            return std::nullopt;
        }
        taken = std::move(prefetch);
        prefetch.reset();
    }
    std::optional<QImage> image;
    for (std::size_t k = 0; k < taken->resourcePaths.size(); ++k) {
        if (taken->resourcePaths[k] == resourcePath) {
            image = taken->images[k].get();
            break;
        }
    }
    const std::lock_guard<std::mutex> lock(prefetchLock);
    finishing = std::move(taken);
    return image;
}

}  // namespace

void PrefetchPictures(std::vector<QString> resourcePaths) {
    auto promises = std::make_shared<std::vector<std::promise<QImage>>>(resourcePaths.size());
    Prefetch started;
    for (std::promise<QImage>& promise : *promises) {
        started.images.push_back(promise.get_future());
    }
    started.decoding = std::async(std::launch::async, [promises, paths = resourcePaths] {
        for (std::size_t k = 0; k < paths.size(); ++k) {
            QImage image = DecodeJpeg(ResourceBytes(paths[k]));
            ReleaseResourcePages(paths[k]);
            (*promises)[k].set_value(std::move(image));
        }
    });
    started.resourcePaths = std::move(resourcePaths);
    std::optional<Prefetch> replaced;
    const std::lock_guard<std::mutex> lock(prefetchLock);
    replaced = std::move(prefetch);
    prefetch = std::move(started);
}

QImage LoadPicture(const QString& resourcePath) {
    if (std::optional<QImage> image = TakePrefetched(resourcePath)) {
        return *std::move(image);
    }
    QImage image = resourcePath.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
                       ? DecodeJpeg(ResourceBytes(resourcePath))
                       : QImage(resourcePath);
    ReleaseResourcePages(resourcePath);
    return image;
}

}  // namespace orbellis
