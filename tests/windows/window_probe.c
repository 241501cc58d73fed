/* What a window inspector (Spy++, WinSpy) shows a Windows user about the visible top-level
 * windows: one line per window, fields separated by tabs:
 *
 *   caption  client-x client-y client-width client-height  window-x window-y window-w window-h
 *   small-icon
 *
 * The caption is printed as UTF-16 code units in hexadecimal, so that no console code page
 * stands between the window and the reader. small-icon is the title bar's 16x16 icon as
 * 256 hexadecimal ARGB pixels, row by row from the top, or "-" when it has none. The icon is
 * looked for where the title bar takes it from: the window's own small icon, its big icon,
 * then its class's small and big icons.
 *
 * It runs beside the program under test and only asks Windows; the program has no part in it.
 */
#include <stdio.h>
#include <windows.h>

static void print_caption(HWND window) {
    wchar_t caption[256];
    int length = GetWindowTextW(window, caption, 256);
    if (length == 0) printf("-");
    for (int i = 0; i < length; ++i) printf("%04x", (unsigned)caption[i]);
}

/* The icon drawn into a 32-bit DIB at 16x16 over transparent black; the alpha comes from the
 * icon itself (Qt gives its icons an alpha channel). */
static void print_small_icon(HWND window) {
    HICON icon = NULL;
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, WM_GETICON, ICON_SMALL, 0, SMTO_ABORTIFHUNG, 2000, &answer))
        icon = (HICON)answer;
    if (icon == NULL &&
        SendMessageTimeoutW(window, WM_GETICON, ICON_BIG, 0, SMTO_ABORTIFHUNG, 2000, &answer))
        icon = (HICON)answer;
    if (icon == NULL) icon = (HICON)GetClassLongPtrW(window, GCLP_HICONSM);
    if (icon == NULL) icon = (HICON)GetClassLongPtrW(window, GCLP_HICON);
    if (icon == NULL) {
        printf("-");
        return;
    }
    BITMAPINFO info = {0};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = -16; /* top row first */
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    memset(bits, 0, 16 * 16 * 4);
    DrawIconEx(dc, 0, 0, icon, 16, 16, 0, NULL, DI_NORMAL);
    GdiFlush();
    const unsigned* pixel = bits;
    for (int i = 0; i < 256; ++i) printf("%08x", pixel[i]);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
}

static BOOL CALLBACK print_window(HWND window, LPARAM unused) {
    (void)unused;
    if (!IsWindowVisible(window)) return TRUE;
    RECT client, outer;
    POINT origin = {0, 0};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin) ||
        !GetWindowRect(window, &outer))
        return TRUE;
    print_caption(window);
    printf("\t%ld %ld %ld %ld\t%ld %ld %ld %ld\t", origin.x, origin.y, client.right, client.bottom,
           outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    print_small_icon(window);
    printf("\n");
    return TRUE;
}

int main(void) {
    EnumWindows(print_window, 0);
    return fflush(stdout) == 0 ? 0 : 1;
}
