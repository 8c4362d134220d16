# Resources stay text in resources/; the build turns each into a C++ source that
# holds its bytes, zlib-compressed or as they stand, with both sizes.
add_executable(pemo_embed ${CMAKE_SOURCE_DIR}/tools/embed.cpp)
target_link_libraries(pemo_embed PRIVATE ZLIB::ZLIB)

# pemo_embed_resource(<folder library> <symbol> <file under resources/> COMPRESS|RAW)
# Declares `extern const tarq::util::EmbeddedResource <symbol>;` in the generated
# header "resources/<symbol>.h". Call it before the folder library is defined.
function(pemo_embed_resource lib symbol file mode)
  set(in ${CMAKE_SOURCE_DIR}/resources/${file})
  set(out_cpp ${CMAKE_BINARY_DIR}/gen/resources/${symbol}.cpp)
  set(out_h ${CMAKE_BINARY_DIR}/gen/resources/${symbol}.h)
  add_custom_command(
    OUTPUT ${out_cpp} ${out_h}
    COMMAND pemo_embed ${in} ${out_cpp} ${out_h} ${symbol} ${mode}
    DEPENDS pemo_embed ${in}
    COMMENT "Embedding resources/${file}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY PEMO_EXTRA_SOURCES_${lib} ${out_cpp})
endfunction()

# The module's resources, one line each.
if(EXISTS ${CMAKE_SOURCE_DIR}/resources/resources.cmake)
  include(${CMAKE_SOURCE_DIR}/resources/resources.cmake)
endif()
