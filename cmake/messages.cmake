# The message build: proto/ gives the descriptor sets (package/pb/NAME.pb) and the plain structs ("msg/NAME.h").
# Link `reefshot_messages` to include the structs.
find_program(PROTOC protoc REQUIRED)

add_executable(message_structs tools/messages/main.cpp tools/messages/struct_writer.cpp)
target_link_libraries(message_structs PRIVATE PkgConfig::PROTOBUF fmt::fmt)

set(proto_dir ${PROJECT_SOURCE_DIR}/proto)
set(generated_dir ${CMAKE_BINARY_DIR}/generated)
set(descriptor_dir ${REEFSHOT_PACKAGE_DIR}/pb)
file(GLOB proto_sources CONFIGURE_DEPENDS ${proto_dir}/*.proto)

# The list of descriptor sets is part of the protocol, so these files have no set of their own and ride in another.
set(rider_protos common game red_point)
set(riders_of_auth ${proto_dir}/common.proto ${proto_dir}/game.proto)
set(riders_of_role ${proto_dir}/red_point.proto)

foreach(source IN LISTS proto_sources)
    get_filename_component(name ${source} NAME_WE)
    list(APPEND message_headers ${generated_dir}/msg/${name}.h)
    if(NOT name IN_LIST rider_protos)
        list(APPEND descriptor_sets ${descriptor_dir}/${name}.pb)
        add_custom_command(
            OUTPUT ${descriptor_dir}/${name}.pb
            COMMAND ${CMAKE_COMMAND} -E make_directory ${descriptor_dir}
            COMMAND ${PROTOC} -I${proto_dir} --include_imports -o${descriptor_dir}/${name}.pb
                    ${source} ${riders_of_${name}}
            DEPENDS ${proto_sources}
            COMMENT "Compiling ${name}.pb"
            VERBATIM)
    endif()
endforeach()

add_custom_command(
    OUTPUT ${message_headers}
    COMMAND ${PROTOC} -I${proto_dir} --include_imports --include_source_info
            -o${CMAKE_BINARY_DIR}/all_messages.pb ${proto_sources}
    COMMAND message_structs ${CMAKE_BINARY_DIR}/all_messages.pb ${generated_dir}
    DEPENDS ${proto_sources} message_structs
    COMMENT "Generating the message structs"
    VERBATIM)

add_custom_target(messages DEPENDS ${message_headers} ${descriptor_sets})
add_library(reefshot_messages INTERFACE)
target_include_directories(reefshot_messages INTERFACE ${generated_dir})
add_dependencies(reefshot_messages messages)
