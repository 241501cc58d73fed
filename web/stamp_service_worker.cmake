# Writes the service worker into the page folder with the SHA-256 of every file it keeps, which
# it checks each download against, and a cache name made from them, so that a build with any
# file changed is a new version for the browsers that have the old one. It keeps the files named
# and the manifests of every language (manifest.<language>.webmanifest), fetching them on
# install, and the LATER_FILES, fetching each when the page first asks for it; all of them make
# the version. OUTPUT, when given, is where it is written instead (the build minifies it from
# there into the page folder).
#   cmake -DPAGE_DIR=... -DTEMPLATE=... -DFILES="a|b|c" [-DLATER_FILES="d|e"] [-DOUTPUT=...]
#       -P stamp_service_worker.cmake
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" LATER_FILES "${LATER_FILES}")
if(LATER_FILES)
    list(REMOVE_ITEM FILES ${LATER_FILES})
endif()
file(GLOB manifests RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/manifest.*.webmanifest")
list(SORT manifests)
list(APPEND FILES ${manifests})
list(REMOVE_DUPLICATES FILES)
set(contents "")
foreach(kind IN ITEMS FILES LATER_FILES)
    set(entries "")
    foreach(name IN LISTS ${kind})
        file(SHA256 "${PAGE_DIR}/${name}" hash)
        string(APPEND contents "${name} ${hash}\n")
        list(APPEND entries "\n    '${name}': '${hash}'")
    endforeach()
    list(JOIN entries "," ${kind}_ENTRIES)
    string(APPEND ${kind}_ENTRIES "\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 PAGE_VERSION)
set(PAGE_FILES "${FILES_ENTRIES}")
set(LATER_FILES "${LATER_FILES_ENTRIES}")
if(NOT OUTPUT)
    set(OUTPUT "${PAGE_DIR}/service-worker.js")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
