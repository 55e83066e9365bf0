# The Qt-backed part of the platform layer: every .cpp of this folder except
# the pure ones listed in helvarin_platform_core.
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui)
file(GLOB helvarin_platform_qt_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
list(FILTER helvarin_platform_qt_sources EXCLUDE REGEX "/(number_text|message_hook|text_catalogue|control_model)\\.(cpp|h)$")
add_library(helvarin_platform STATIC ${helvarin_platform_qt_sources})
set_target_properties(helvarin_platform PROPERTIES AUTOMOC ON)
target_include_directories(helvarin_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(helvarin_platform PUBLIC helvarin_platform_core helvarin_translations Qt6::Widgets Qt6::Gui)

# The X server check before the first window, where X is the display.
if(UNIX AND NOT APPLE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  target_link_libraries(helvarin_platform PRIVATE PkgConfig::XCB)
  target_compile_definitions(helvarin_platform PRIVATE HELVARIN_HAVE_XCB)
endif()
