# Checks that each Windows program imports nothing but Windows' own libraries: Qt, its platform
# plugin and the compiler's runtime are linked in, so no DLL has to sit beside a program and
# there is nothing for windeployqt to gather.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump "-DPROGRAMS=a.exe;b.exe" -P check_imports.cmake
#
# CPack runs it before packing (CPACK_PRE_BUILD_SCRIPTS), on every .exe it has installed.
if(CPACK_TEMPORARY_INSTALL_DIRECTORY)
    set(OBJDUMP ${CPACK_FUSE_OBJDUMP})
    file(GLOB_RECURSE PROGRAMS ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe)
endif()
if(NOT OBJDUMP OR NOT PROGRAMS)
    message(FATAL_ERROR "check_imports.cmake: no objdump (OBJDUMP) or no programs (PROGRAMS)")
endif()

set(windows_dlls "^(kernel32|user32|gdi32|advapi32|shell32|shcore|ole32|oleaut32|comdlg32|imm32|\
winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|setupapi|netapi32|userenv|mpr|wtsapi32|authz|d3d9|\
d3d11|d2d1|dwrite|dxgi|msvcrt|opengl32|cfgmgr32|uiautomationcore|bcrypt|ntdll|rpcrt4|\
winspool\\.drv|comctl32|api-ms-win-[a-z0-9-]+)\\.dll$")
set(failed FALSE)
foreach(program IN LISTS PROGRAMS)
    cmake_path(GET program FILENAME name)
    execute_process(COMMAND ${OBJDUMP} -p ${program}
        OUTPUT_VARIABLE dump RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "check_imports.cmake: ${OBJDUMP} -p ${program} failed: ${error}")
    endif()
    string(REGEX MATCHALL "\tDLL Name: [^\n]+" imports "${dump}")
    if(NOT imports)
        message(FATAL_ERROR "check_imports.cmake: ${name} imports no library at all: not a program?")
    endif()
    set(foreign)
    foreach(import IN LISTS imports)
        string(REPLACE "\tDLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" dll)
        if(NOT dll MATCHES "${windows_dlls}")
            list(APPEND foreign ${dll})
        endif()
    endforeach()
    if(foreign)
        list(JOIN foreign ", " foreign)
        message(SEND_ERROR "${name} needs libraries that Windows does not have: ${foreign}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "check_imports.cmake: a program needs more than Windows")
endif()
