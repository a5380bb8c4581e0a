# Warnings for every target of ours; errors when VANTILO_WERROR is on (CI).
function(vantilo_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
    if(VANTILO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
