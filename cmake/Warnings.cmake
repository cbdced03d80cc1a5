# The project's warning flags, by compiler, on an interface target that every target links; VALUTIX_WERROR makes
# them errors. The tree builds with GCC and Clang; MSVC's flags are kept for a Windows port, but MSVC does not
# build the tree today. C++ only: the Windows resource compiler takes none.
add_library(valutix_warnings INTERFACE)
if(MSVC)
    target_compile_options(valutix_warnings INTERFACE
        "$<$<COMPILE_LANGUAGE:CXX>:/W4;/permissive-;$<$<BOOL:${VALUTIX_WERROR}>:/WX>>")
else()
    target_compile_options(valutix_warnings INTERFACE
        "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Wno-sign-conversion;$<$<BOOL:${VALUTIX_WERROR}>:-Werror>>")
endif()

# Names every compiled target under `directory` that does not link valutix_warnings, or that links
# Qt Test past valutix_qtest: an error where warnings are errors, else a warning. Run once all directories are added.
function(valutix_check_warnings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            get_target_property(libraries ${target} LINK_LIBRARIES)
            set(fault "")
            if(NOT "valutix_warnings" IN_LIST libraries)
                set(fault "${target} does not link valutix_warnings")
            elseif("Qt6::Test" IN_LIST libraries)
                # valutix_qtest evens out what differs between the Qt lines (tests/QtVersions.h).
                set(fault "${target} links Qt6::Test, not valutix_qtest")
            endif()
            if(fault AND VALUTIX_WERROR)
                message(SEND_ERROR "${fault}")
            elseif(fault)
                message(WARNING "${fault}")
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        valutix_check_warnings(${subdirectory})
    endforeach()
endfunction()
