// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server_picture.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/x11.h"

namespace orbellis {

namespace {

const xcb_screen_t* FirstScreen(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

const xcb_visualtype_t* RootVisual(const xcb_screen_t& screen) {
    for (xcb_depth_iterator_t depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem;
         xcb_depth_next(&depth)) {
        for (xcb_visualtype_iterator_t visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen.root_visual) {
                return visual.data;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool ServerPicture::Available() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = FirstScreen(connection);
    // The game's windows are opaque, so the toolkit gives them the screen's own depth and visual.
    if (screen == nullptr || screen->root_depth != 24 ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return false;
    }
    bool wholeWords = false;
    for (xcb_format_iterator_t format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format)) {
        if (format.data->depth == 24) {
            wholeWords = format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
        }
    }
    const xcb_visualtype_t* visual = RootVisual(*screen);
    return wholeWords && visual != nullptr && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

ServerPicture::~ServerPicture() {
    Clear();
}

void ServerPicture::Show(QWidget& part) {
    xcb_connection_t* connection = X11Connection();
    QWidget* host = part.window();
    if (connection == nullptr || host == &part) {
        return;
    }
    const auto hostId = static_cast<xcb_window_t>(host->winId());
    const QWindow* hostWindow = host->windowHandle();
    const double scale = QHighDpiScaling::factor(hostWindow);
    // Scaled as the toolkit scales the window's mask, so that the part fills the shape cut for it.
    const QRect place =
        QHighDpi::toNativeLocalPosition(QRect(part.mapTo(host, QPoint(0, 0)), part.size()), hostWindow);
    if (hostId != host_) {
        // A window made anew by the toolkit took the old picture's window with it.
        window_ = 0;
    } else if (window_ != 0 && place == shownAt_ && scale == shownScale_) {
        return;
    }
    Clear();
    if (place.isEmpty()) {
        return;
    }

    // Pixels in the screen's own layout: 32-bit words of 0x00RRGGBB, rows without padding.
    QImage picture(place.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(host->palette().color(QPalette::Window));
    part.render(&picture);

    const xcb_screen_t* screen = FirstScreen(connection);
    const auto width = static_cast<std::uint16_t>(place.width());
    const auto height = static_cast<std::uint16_t>(place.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen->root_depth, pixmap, screen->root, width, height);
    const xcb_gcontext_t context = xcb_generate_id(connection);
    xcb_create_gc(connection, context, pixmap, 0, nullptr);
    // As many rows to a request as the server takes (its limit is in words, the request's head
    // included).
    const auto rowBytes = static_cast<std::uint32_t>(picture.bytesPerLine());
    const std::uint32_t mostBytes = xcb_get_maximum_request_length(connection) * 4 - 64;
    const int rowsAtOnce = static_cast<int>(std::max<std::uint32_t>(1, mostBytes / rowBytes));
    for (int top = 0; top < height; top += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, height - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, width,
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0,
                      screen->root_depth, rowBytes * static_cast<std::uint32_t>(rows),
                      picture.constScanLine(top));
    }
    xcb_free_gc(connection, context);

    // No events of its own: presses and pointer moves go on to the window that holds it.
    window_ = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, hostId, static_cast<std::int16_t>(place.x()),
                      static_cast<std::int16_t>(place.y()), width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window holds the picture from here on; the server lets it go with the window.
    xcb_free_pixmap(connection, pixmap);
    xcb_map_window(connection, window_);
    xcb_flush(connection);
    host_ = hostId;
    shownAt_ = place;
    shownScale_ = scale;
}

void ServerPicture::Clear() {
    if (window_ == 0) {
        return;
    }
    if (xcb_connection_t* connection = X11Connection()) {
        xcb_destroy_window(connection, window_);
        xcb_flush(connection);
    }
    window_ = 0;
    shownAt_ = QRect();
    shownScale_ = 0;
}

}  // namespace orbellis
