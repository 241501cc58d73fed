/* What a window-examining tool (Spy++, WinSpy) shows a Windows user about the visible top-level
 * windows: one line per window, fields separated by tabs:
 *
 *   caption  client-x client-y client-width client-height  window-x window-y window-w window-h
 *   active
 *
 * The caption is printed as UTF-16 code units in hexadecimal, so that no console code page
 * stands between the window and the reader. active is 1 for the foreground window, which
 * takes the keyboard, and 0 for the others.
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

static BOOL CALLBACK print_window(HWND window, LPARAM unused) {
    (void)unused;
    if (!IsWindowVisible(window)) return TRUE;
    RECT client, outer;
    POINT origin = {0, 0};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin) ||
        !GetWindowRect(window, &outer))
        return TRUE;
    print_caption(window);
    printf("\t%ld %ld %ld %ld\t%ld %ld %ld %ld\t%d\n", origin.x, origin.y, client.right,
           client.bottom, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
           window == GetForegroundWindow());
    return TRUE;
}

int main(void) {
    EnumWindows(print_window, 0);
    return fflush(stdout) == 0 ? 0 : 1;
}
