# Writes the service worker into the page folder: its cache is named after a hash of every
# file it keeps, so that a build with any file changed is a new version for the browsers that
# have the old one.
#   cmake -DPAGE_DIR=... -DTEMPLATE=... -DFILES="a|b|c" -P stamp_service_worker.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(contents "")
set(quoted "")
foreach(name IN LISTS FILES)
    file(SHA256 "${PAGE_DIR}/${name}" hash)
    string(APPEND contents "${name} ${hash}\n")
    # The page is asked for by its folder's address as well as by its name.
    if(name STREQUAL "index.html")
        list(APPEND quoted "'./'")
    endif()
    list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 PAGE_VERSION)
list(JOIN quoted ", " PAGE_FILES)
configure_file("${TEMPLATE}" "${PAGE_DIR}/service-worker.js" @ONLY)
