# worker.cmake: writes the site's service worker, SITE/sw.js, from TEMPLATE:
# the list of every file of the site folder, and a version that is a hash of
# their names and contents and of the template, so that any change to any of
# them makes a new worker and a new cache in the browsers that keep the site.
#   cmake -DSITE=FOLDER -DTEMPLATE=web/sw.js.in -P web/worker.cmake
file(GLOB names LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
file(SHA256 ${TEMPLATE} summary)
set(FILES "'./'")
foreach(name ${names})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND summary "\n${name} ${hash}")
  string(APPEND FILES ",\n  '${name}'")
endforeach()
string(SHA256 version "${summary}")
string(SUBSTRING ${version} 0 16 VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
