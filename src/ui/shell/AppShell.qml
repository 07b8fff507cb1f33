import QtQuick

// The signed-in application shell: sidebar, top bar and the current page. Still an empty frame.
Item {
    objectName: "AppShell"
}
