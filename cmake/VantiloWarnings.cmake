# Warnings for every target of ours; errors when VANTILO_WERROR is on (CI).
function(vantilo_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
    # GCC 12 at -O3 reports -Wrestrict on `"literal" + std::string` inside libstdc++
    # (GCC bugs 105329 and 105651, false positives); Release builds only, so -O2 builds keep the check.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict>)
    endif()
    if(VANTILO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
