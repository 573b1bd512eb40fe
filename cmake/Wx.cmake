# wxWidgets as imported targets: wx::core (base and core) and wx::gl (with
# the GL canvas). CMake's own find module gives them only from 3.27 on.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(wx::core INTERFACE IMPORTED)
target_include_directories(wx::core SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx::core INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx::core INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx::core INTERFACE ${wxWidgets_LIBRARIES})

set(_pelagora_wx_core_libs ${wxWidgets_LIBRARIES})
find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl core base)
add_library(wx::gl INTERFACE IMPORTED)
target_link_libraries(wx::gl INTERFACE wx::core ${wxWidgets_LIBRARIES} OpenGL::GL)
