# Unit tests (one process each, so the game's static state starts fresh) and play scripts.
include(GoogleTest)

zorvane_sources(test_sources tests)
add_executable(zorvane-tests ${test_sources})
zorvane_target(zorvane-tests TEST)
target_precompile_headers(zorvane-tests PRIVATE <gtest/gtest.h>)
target_include_directories(zorvane-tests PRIVATE tests)
target_link_libraries(zorvane-tests PRIVATE game GTest::gtest_main GTest::gmock)
add_dependencies(zorvane-tests bake)
gtest_discover_tests(zorvane-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/fixtures ${CMAKE_BINARY_DIR}/fixtures SYMBOLIC)

# Every script in tests/play is a journey from an empty data folder; tests/play/steps holds the shared steps.
file(GLOB journeys CONFIGURE_DEPENDS tests/play/*.play)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME play.${name} COMMAND zorvane-play ${journey})
    set_tests_properties(play.${name} PROPERTIES ENVIRONMENT TZ=UTC)  # The lobby waits by the local hour.
    if(ZORVANE_SANITIZE)  # The sanitizers slow a script some six times: a month of missions takes 15 minutes and more.
        set_tests_properties(play.${name} PROPERTIES TIMEOUT 2400)
    endif()
endforeach()

# The shipped game leaves the developers' tools out.
add_test(NAME install.no-devtools
         COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
