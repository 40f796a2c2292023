# Installs the program with its desktop entry and icons under the usual
# freedesktop places. Include after the numeri-relativi target exists.
include(GNUInstallDirs)

install(TARGETS numeri-relativi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/numeri-relativi.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(_nr_icon_dir ${CMAKE_CURRENT_LIST_DIR}/icon)
set(_nr_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(_nr_size IN ITEMS 16 32)
    install(FILES ${_nr_icon_dir}/numeri-relativi-${_nr_size}.png
            DESTINATION ${_nr_hicolor}/${_nr_size}x${_nr_size}/apps
            RENAME numeri-relativi.png)
endforeach()
install(FILES ${_nr_icon_dir}/numeri-relativi.svg
        DESTINATION ${_nr_hicolor}/scalable/apps)
unset(_nr_icon_dir)
unset(_nr_hicolor)
unset(_nr_size)
