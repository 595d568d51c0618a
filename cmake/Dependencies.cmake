find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng zlib)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

# FindJNI does not look beside the compiler by itself.
find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(SET JAVA_HOME NORMALIZE "${javac}/../..")
find_package(JNI REQUIRED COMPONENTS JVM)
