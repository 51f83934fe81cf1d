# Precompiled headers: the Qt (and standard) headers nearly every rules
# source includes are parsed once per library instead of once per source.
# KESTROV_PCH=OFF builds without them (to check that every source includes
# what it uses).
option(KESTROV_PCH "Precompile the Qt headers every source includes" ON)
set(KESTROV_PCH_RULES
  <QByteArray> <QColor> <QImage> <QList> <QPainter> <QString> <QStringList>
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <vector>)
# The screens add the Qt Widgets headers most windows include.
set(KESTROV_PCH_SCREENS ${KESTROV_PCH_RULES}
  <QCheckBox> <QDialog> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel>
  <QMouseEvent> <QPushButton> <QTimer> <QTreeWidget> <QVBoxLayout> <QWidget>)
if(KESTROV_PCH)
  foreach(lib kestrov_platform kestrov_resources kestrov_rules)
    get_target_property(kind ${lib} TYPE)
    if(NOT kind STREQUAL "INTERFACE_LIBRARY")
      target_precompile_headers(${lib} PRIVATE ${KESTROV_PCH_RULES})
    endif()
  endforeach()
  target_precompile_headers(kestrov_screens PRIVATE ${KESTROV_PCH_SCREENS})
endif()
