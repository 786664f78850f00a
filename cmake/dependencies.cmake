find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(aubio REQUIRED IMPORTED_TARGET aubio)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(gio REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(glib REQUIRED IMPORTED_TARGET glib-2.0)
pkg_check_modules(kissfft REQUIRED IMPORTED_TARGET kissfft-float)
pkg_check_modules(mpg123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)

# The shared aubio brings along a hundred libraries for file formats that the game never opens, and loading them slows
# every launch. From the archive the linker takes only the analysis.
find_library(AUBIO_ARCHIVE libaubio.a)
find_library(FFTW_FLOAT NAMES fftw3f libfftw3f.so.3)
if(AUBIO_ARCHIVE AND FFTW_FLOAT)
    set_target_properties(PkgConfig::aubio PROPERTIES INTERFACE_LINK_LIBRARIES "${AUBIO_ARCHIVE};${FFTW_FLOAT}")
endif()
