# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for every target of ours; errors when VANTILO_WERROR is on (CI).
function(vantilo_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
    # GCC 12 at -O3 reports -Wrestrict on `"literal" + std::string` and -Wstringop-overread
    # on `std::vector == std::vector` from inside libstdc++ (GCC bugs 105329, 105651: false
    # positives). Release builds only, so the -O2 builds of CI keep both checks.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE
            $<$<CONFIG:Release>:-Wno-restrict -Wno-stringop-overread>)
    endif()
    if(VANTILO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
