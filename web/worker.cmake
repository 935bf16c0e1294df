# worker.cmake: writes the site's service worker, SITE/sw.js, from TEMPLATE:
# the list of every file of the site folder with its size and SHA-256, which
# the worker checks each file it keeps against, and a version that is a hash
# of their names and contents and of the template, so that any change to any
# of them makes a new worker and a new cache in the browsers that keep the
# site. The site's root './' is listed as index.html, which servers answer there.
#   cmake -DSITE=FOLDER -DTEMPLATE=web/sw.js.in -P web/worker.cmake
file(GLOB names LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
file(SHA256 ${TEMPLATE} summary)

# One entry of the worker's FILES: 'name': {size: bytes, sha256: 'hex'}.
function(entry out name file)
  file(SHA256 ${file} hash)
  file(SIZE ${file} size)
  set(${out} "'${name}': {size: ${size}, sha256: '${hash}'}" PARENT_SCOPE)
  set(hash ${hash} PARENT_SCOPE)
endfunction()

entry(FILES ./ ${SITE}/index.html)
foreach(name ${names})
  entry(line ${name} ${SITE}/${name})
  string(APPEND summary "\n${name} ${hash}")
  string(APPEND FILES ",\n  ${line}")
endforeach()
string(SHA256 version "${summary}")
string(SUBSTRING ${version} 0 16 VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
