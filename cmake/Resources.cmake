# The program's pictures and sound are painted by tools/assetgen at build time,
# stored (the extraction's files scrambled with the asset key) and embedded into
# pelagora_core through one generated source.
set(PELAGORA_ASSET_DIR ${CMAKE_BINARY_DIR}/generated/assets)
set(PELAGORA_RESOURCE_SOURCE ${CMAKE_BINARY_DIR}/generated/EmbeddedResources.cpp)

add_custom_command(
  OUTPUT ${PELAGORA_RESOURCE_SOURCE}
  COMMAND assetgen --out ${PELAGORA_ASSET_DIR} --source ${PELAGORA_RESOURCE_SOURCE}
  DEPENDS assetgen
  COMMENT "Painting the program's pictures and sound"
  VERBATIM)
add_custom_target(pelagora_resources DEPENDS ${PELAGORA_RESOURCE_SOURCE})

# A contact sheet of every picture, for review: ninja contact_sheet
add_custom_target(contact_sheet
  COMMAND assetgen --contact-sheet ${CMAKE_BINARY_DIR}/contact-sheet.png
  DEPENDS assetgen
  COMMENT "Writing ${CMAKE_BINARY_DIR}/contact-sheet.png"
  VERBATIM)

set(PELAGORA_GENERATED_SOURCES ${PELAGORA_RESOURCE_SOURCE})
