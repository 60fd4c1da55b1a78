# The browser build: the same sources as the desktop's, compiled by emscripten against the
# libraries that scripts/web.sh builds, with this folder's compatibility header before every file.

# The subsystems' link checks link whole archives, as wasm-ld can.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

set(OF_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
add_compile_options(-include ${OF_WEB_DIR}/Compat.h -fexceptions)
include_directories(SYSTEM ${OF_WEB_DIR}/std)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# The page's second build, for a server with cross-origin isolation: the pictures are made on
# workers, each thread of the game's a worker from a pool made as the page starts.
option(OF_WEB_THREADS "Build with threads, for a page with cross-origin isolation" OFF)
if(OF_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread -sPTHREAD_POOL_SIZE=10 -Wno-pthreads-mem-growth)
endif()

# The browser's parts of the back end in place of the desktop's: the fonts from the page's data
# files instead of fontconfig, no X display to lose, and the frame loop as the browser's frame
# callback instead of a loop that waits.
function(of_web_back_end target)
  # SDL2_ttf's package names its static target apart; the game names it as the desktop's.
  if(NOT TARGET SDL2_ttf::SDL2_ttf)
    add_library(SDL2_ttf::SDL2_ttf INTERFACE IMPORTED)
    target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE SDL2_ttf::SDL2_ttf-static)
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources EXCLUDE REGEX "/platform/sdl/(FontFinder|DisplayLost|RunWindowed)\\.cpp$")
  file(GLOB web_sources CONFIGURE_DEPENDS ${OF_WEB_DIR}/*.cpp)
  set_target_properties(${target} PROPERTIES SOURCES "${sources};${web_sources}")
endfunction()

# Two programs of the same code: olympus-forge.js runs under node on the machine's own files (the
# scenarios, the save commands, the icon), and game.js is the page's, with its data files.
function(of_web_programs)
  target_sources(olympus-forge PRIVATE ${OF_WEB_DIR}/entry/EntryPoint.cpp)
  target_link_options(olympus-forge PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                      "SHELL:--pre-js ${OF_WEB_DIR}/page/node-pre.js")
  set_target_properties(olympus-forge PROPERTIES SUFFIX ".js" LINK_DEPENDS ${OF_WEB_DIR}/page/node-pre.js)

  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  add_executable(game ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${OF_WEB_DIR}/entry/EntryPoint.cpp)
  target_link_libraries(game PRIVATE of_app)
  target_compile_definitions(game PRIVATE OF_VERSION="${PROJECT_VERSION}")
  target_precompile_headers(game REUSE_FROM of_engine)
  set(environment web)
  if(OF_WEB_THREADS)
    set(environment web,worker)
  endif()
  target_link_options(game PRIVATE -sENVIRONMENT=${environment} -lidbfs.js -sFORCE_FILESYSTEM=1
    # SDL's sound resumes the browser's audio on the first touch or click with these.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${OF_WEB_DIR}/page/library-functions.json
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString']"
    "SHELL:--pre-js ${OF_WEB_DIR}/page/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/levels@/assets/levels"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/lang@/assets/lang"
    "SHELL:--preload-file ${font}@${font}")
  set_target_properties(game PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                                        LINK_DEPENDS ${OF_WEB_DIR}/page/pre.js)
endfunction()
