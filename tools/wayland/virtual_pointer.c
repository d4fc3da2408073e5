/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The pointer of the Wayland checks, on a compositor that offers zwlr_virtual_pointer_v1 (sway and
 * the other wlroots ones). It keeps one pointer device for as long as it runs, since a seat that
 * loses its last pointer takes the pointer from its clients, and an open menu with it, and reads
 * one command a line, answering each with "ok" once the compositor has had it:
 *   move X Y                 the pointer to a point of the output layout
 *   click X Y [left|right]   there, then a press and a release (left when not named)
 *   virtual_pointer WIDTH HEIGHT
 * WIDTH and HEIGHT are the layout's, in its logical pixels, which points are given in. A move is
 * one absolute motion, which wlroots maps onto the layout, so no earlier place of the pointer
 * counts. scripts/wayland.sh builds it with wayland-scanner. */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_manager_v1* manager;
static struct wl_seat* seat;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  else if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}
static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}
static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static void pause_ms(long ms) {
  struct timespec pause = {0, ms * 1000000};
  nanosleep(&pause, NULL);
}

static void press(struct wl_display* display, struct zwlr_virtual_pointer_v1* pointer,
                  uint32_t code) {
  /* The client sees the pointer enter its surface before the press, and the press before the
   * release. */
  wl_display_roundtrip(display);
  pause_ms(20);
  zwlr_virtual_pointer_v1_button(pointer, now_ms(), code, WL_POINTER_BUTTON_STATE_PRESSED);
  zwlr_virtual_pointer_v1_frame(pointer);
  wl_display_roundtrip(display);
  pause_ms(20);
  zwlr_virtual_pointer_v1_button(pointer, now_ms(), code, WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(pointer);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s WIDTH HEIGHT, then move X Y or click X Y [left|right] a line\n",
            argv[0]);
    return 2;
  }
  const uint32_t width = (uint32_t)atoi(argv[1]), height = (uint32_t)atoi(argv[2]);
  struct wl_display* display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "%s: no Wayland display\n", argv[0]);
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (manager == NULL) {
    fprintf(stderr, "%s: the compositor offers no zwlr_virtual_pointer_manager_v1\n", argv[0]);
    return 1;
  }
  struct zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  wl_display_roundtrip(display);
  setvbuf(stdout, NULL, _IOLBF, 0);
  char line[256], command[16], button[16];
  while (fgets(line, sizeof line, stdin) != NULL) {
    unsigned x, y;
    strcpy(button, "left");
    const int fields = sscanf(line, "%15s %u %u %15s", command, &x, &y, button);
    const int click = fields >= 3 && strcmp(command, "click") == 0;
    if (fields != 3 && !(click && fields == 4)) {
      if (fields == 1 && strcmp(command, "quit") == 0) break;
      printf("error: %s", line);
      continue;
    }
    if (!click && strcmp(command, "move") != 0) {
      printf("error: no command %s\n", command);
      continue;
    }
    if (strcmp(button, "left") != 0 && strcmp(button, "right") != 0) {
      printf("error: no button %s\n", button);
      continue;
    }
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
    if (click) press(display, pointer, strcmp(button, "left") == 0 ? BTN_LEFT : BTN_RIGHT);
    if (wl_display_roundtrip(display) < 0) {
      printf("error: the compositor went away\n");
      return 1;
    }
    printf("ok\n");
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
