# kvistborg_embed(<target> <symbol> <file>): compiles <file> into <target> as
#   extern const unsigned char <symbol>[]; extern const unsigned long <symbol>_size;
# It may be called from a subsystem folder for a target defined in the top
# folder: the generated file is built through a small target of the calling
# folder, since a custom command is only seen by targets of its own folder.
set(KVISTBORG_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake)
function(kvistborg_embed target symbol file)
  get_filename_component(file ${file} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYM=${symbol} -P ${KVISTBORG_EMBED_SCRIPT}
    DEPENDS ${file} ${KVISTBORG_EMBED_SCRIPT}
    COMMENT "Embedding ${file}")
  add_custom_target(embed_${symbol} DEPENDS ${out})
  add_dependencies(${target} embed_${symbol})
  get_target_property(target_dir ${target} SOURCE_DIR)
  set_source_files_properties(${out} DIRECTORY ${target_dir} PROPERTIES GENERATED TRUE)
  target_sources(${target} PRIVATE ${out})
endfunction()
