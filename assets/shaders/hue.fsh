// Turns the hue by so many degrees, about the grey axis: 120 makes red green.
precision highp float;
uniform sampler2D u_texture;
uniform float u_hue;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    const vec3 axis = vec3(0.57735);
    float angle = radians(u_hue);
    vec3 turned = mix(axis * dot(axis, color.rgb), color.rgb, cos(angle)) + cross(axis, color.rgb) * sin(angle);
    gl_FragColor = vec4(clamp(turned, 0.0, color.a), color.a);
}
