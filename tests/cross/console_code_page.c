/* The console's output code page, as a Windows program sees it:
 *
 *   console_code_page          prints it (decimal)
 *   console_code_page NUMBER   sets it, as a user's "chcp NUMBER" or a shortcut's settings would
 *
 * Exits 1 without a console or when the code page cannot be set.
 */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(int argc, char** argv) {
    if (argc > 1) return SetConsoleOutputCP((UINT)strtoul(argv[1], NULL, 10)) ? 0 : 1;
    UINT code_page = GetConsoleOutputCP();
    if (code_page == 0) return 1;
    printf("%u\n", code_page);
    return 0;
}
