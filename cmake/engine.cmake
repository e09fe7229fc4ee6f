# velmora_engine_library(NAME DEPS...): a static library of every .cpp in the
# calling folder. Folders are built separately so a change in one analysis
# family recompiles only that family.
function(velmora_engine_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# velmora_gtest(NAME DEPS...): a GoogleTest executable of every .cpp in the
# calling folder, registered with CTest.
function(velmora_gtest name)
  velmora_gtest_from(${CMAKE_CURRENT_SOURCE_DIR} ${name} ${ARGN})
endfunction()

# velmora_gtest_from(DIR NAME DEPS...): the same for every .cpp in DIR.
function(velmora_gtest_from dir name)
  find_package(GTest REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
