# setsuna_front_end_folders(BINARY_DIR FRONT_END...): the game folder of each front end in the
# build's list, as SETSUNA_PROGRAM_DIR_<front end> (in the build) and SETSUNA_INSTALL_DIR_<front
# end> (under the install prefix: empty, or the folder's name with a slash). The first front end's is the build's own folder and the prefix
# itself; each further one, built beside it for the same system, gets a folder of its own named
# after it, so that no two share a Data.ini, the pictures or a single-copy guard (each guards its
# own folder).
function(setsuna_front_end_folders binary_dir)
    set(first ON)
    foreach(front_end IN LISTS ARGN)
        if(first)
            set(SETSUNA_PROGRAM_DIR_${front_end} ${binary_dir} PARENT_SCOPE)
            set(SETSUNA_INSTALL_DIR_${front_end} "" PARENT_SCOPE)
            set(first OFF)
        else()
            set(SETSUNA_PROGRAM_DIR_${front_end} ${binary_dir}/${front_end} PARENT_SCOPE)
            set(SETSUNA_INSTALL_DIR_${front_end} ${front_end}/ PARENT_SCOPE)
        endif()
    endforeach()
endfunction()
