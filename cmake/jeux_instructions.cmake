# Files compiled for an instruction set the processor may lack, called only
# once it is known to have it. Each is compiled apart: in a unity batch the
# other files would be compiled for that set as well; and without the
# precompiled headers, which are built for every processor (clang refuses
# them under other target options, GCC would compile their inline code for
# the set).
function(vyr_compile_pour_jeux racine)
  set_source_files_properties(
    ${racine}/src/paths/floyd_noyau_avx2.cpp ${racine}/src/paths/marquage_joints_pl_avx2.cpp
    PROPERTIES COMPILE_OPTIONS -mavx2 SKIP_PRECOMPILE_HEADERS ON VYR_COMPILE_A_PART ON)
  set_source_files_properties(${racine}/src/paths/floyd_noyau_avx512.cpp
    PROPERTIES COMPILE_OPTIONS -mavx512f SKIP_PRECOMPILE_HEADERS ON VYR_COMPILE_A_PART ON)
endfunction()
