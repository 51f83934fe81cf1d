# The art contact sheet: kestrov_contact_sheet writes one labelled PNG of
# every picture list (run it from build/bin, or give it an output path).
add_executable(kestrov_contact_sheet ${CMAKE_SOURCE_DIR}/resources/tools/contact_sheet.cpp)
target_link_libraries(kestrov_contact_sheet PRIVATE kestrov_resources Qt6::Gui)
target_compile_options(kestrov_contact_sheet PRIVATE ${KESTROV_WARNINGS})
