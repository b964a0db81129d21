/*
 * Paints lines and pictures straight onto the window's device context, scaling their table places
 * to the window's DPI at each call.
 */
#include "win32/drawn_controls.h"

#include "win32/dpi.h"
#include "win32/form_styles.h"
#include "win32/picture.h"

namespace win32 {

// The line's height is a depth in pixels, not twips.
void drawLine(HDC dc, const forms::Control& line, UINT dpi) {
    const forms::Twips& place = line.place;
    const int top = scaled(forms::pixels(place.top), dpi);
    // The right end is scaled from left plus width, so it lands where another edge at that place
    // does.
    const RECT box{scaled(forms::pixels(place.left), dpi), top,
                   scaled(forms::pixels(place.left + place.width), dpi),
                   top + scaled(place.height, dpi)};
    const HBRUSH brush = CreateSolidBrush(colourOf(line.colour));
    FillRect(dc, &box, brush);
    DeleteObject(brush);
}

void drawPictureControl(HDC dc, const forms::Control& picture, UINT dpi, HICON programIcon,
                        HBITMAP shown) {
    RECT inside = pixelsAt(picture.place, dpi);
    if (picture.border == forms::Border::sunken) {
        // BF_ADJUST shrinks the rectangle to what the edge leaves free, so the picture starts
        // inside the frame.
        DrawEdge(dc, &inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    if (picture.content == forms::Content::programIcon) {
        if (programIcon != nullptr) {
            // Zero width and height without DI_DEFAULTSIZE draw the icon at its own size.
            DrawIconEx(dc, inside.left, inside.top, programIcon, 0, 0, 0, nullptr, DI_NORMAL);
        }
    } else if (shown != nullptr) {
        drawPicture(dc, shown, {inside.left, inside.top}, dpi);
    }
}

} // namespace win32
